pragma Singleton
import QtQml

// Keeps the stacking order of the main window's overlay layers. Its layers
// arrive with the UI shell.
QtObject {
}
