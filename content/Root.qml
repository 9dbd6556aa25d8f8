import QtQuick
import QtQuick.Window
import QtQuick.Controls
import corvane

// The module's root: the main window, the in-game HUD window and, with the
// debug-banners option, the log console. The start-up finds the two windows
// by their object names. Every file of the module reaches the main window
// as `main` and the HUD as `hud`.
Item {
    Main {
        id: main
        objectName: "main"
    }

    OverlayHud {
        id: hud
        objectName: "hud"
    }

    Loader {
        objectName: "consoleLogLoader"
        active: AppController.debugBanners()
        visible: active
        sourceComponent: ConsoleLog {}
    }

    Component.onCompleted: {
        if (!LoginController.shouldStartMinimized())
            main.show()
    }
}
