import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import corvane

// The question put to a user leaving a game's route settings with changes
// not applied. Its owner decides what each answer does and closes it; the
// window is dimmed while it is open, whoever opens or closes it.
ModalComponent {
    id: dialogConfirmation

    signal leftButtonSetRouteClicked()
    signal rightButtonSetRoutesClicked()

    headerText: qsTr("Unsaved Changes")
    bodyText: qsTr("Settings were not saved. Do you really want to leave?")
    buttonLeftText: qsTr("Cancel")
    buttonRightText: qsTr("Yes, I want to leave")

    onRightButtonClicked: dialogConfirmation.rightButtonSetRoutesClicked()
    onLeftButtonClicked: dialogConfirmation.leftButtonSetRouteClicked()
    onOpenedChanged: main.overlay = dialogConfirmation.opened
}
