import QtQuick
import QtQuick.Window
import QtQuick.Controls
import QtQuick.Controls.Basic
import corvane

// The client's on/off switch, in one of two modes:
// - plain: shows `isChecked` (or what the page binds to `checked`) and
//   reports a toggle through `change`; with `disableAutoToggle` it never
//   flips by itself and always returns to `isChecked`;
// - asynchronous, when `controller` offers asyncSetProperty: it shows the
//   controller's property named `propertyAsyncHandler`, turns a click (or
//   the keyboard's toggle) into a background write of the opposite value
//   through its handler, shows the spinner in place of the track when the
//   write has shown no effect after 200 ms and, with a
//   `confirmationMessage`, asks first in a dialog ("Network Reset" unless
//   `confirmationTitle` and `confirmationAcceptText` say otherwise).
Switch {
    id: control

    property string message: ""
    property var controller
    property bool isChecked: true
    property string propertyAsyncHandler: ""
    property bool isAsync: control.controller !== undefined && control.controller !== null
                           && typeof control.controller.asyncSetProperty === "function"
    property bool disableAutoToggle: false
    property string confirmationMessage: ""
    property string confirmationSubMessage: ""
    property string confirmationTitle: qsTr("Network Reset")
    property string confirmationAcceptText: qsTr("Yes, reset")

    // Emitted at every request for a change; its arguments carry nothing
    // (pages read `checked` or `isChecked`).
    signal change(string action, bool value)

    // Runs the plain mode's toggle handling as if the user had toggled.
    function test() {
        control.toggled()
    }

    readonly property bool loading: asyncHandlerToggle.loadIndicator.visible

    checked: isChecked
    font.weight: 600
    font.pixelSize: Math.max(14 * main.resizeAspectRatio, 12)

    onToggled: function (action, value) {
        if (control.disableAutoToggle)
            control.checked = control.isChecked
        control.change(action, value)
    }

    onIsCheckedChanged: {
        if (control.disableAutoToggle)
            control.checked = control.isChecked
    }

    // In asynchronous mode the keyboard's toggle goes through the handler
    // like a click, instead of flipping the switch with nothing written.
    Keys.onPressed: event => {
        if (control.isAsync && event.key === Qt.Key_Space)
            event.accepted = true
    }
    Keys.onReleased: event => {
        if (!control.isAsync || event.key !== Qt.Key_Space)
            return
        event.accepted = true
        if (!event.isAutoRepeat)
            asyncHandlerToggle.clicked(null)
    }

    indicator: Rectangle {
        id: track
        objectName: "track"
        implicitWidth: 36
        implicitHeight: 20
        width: 36
        height: control.loading ? 0 : 20
        x: 0
        y: control.height / 2 - height / 2
        radius: 13
        color: !control.enabled ? "#555C68" : control.checked ? "#22EBA3" : "#242933"
        border.width: 1
        border.color: control.checked ? "#22EBA3" : "#313741"

        Rectangle {
            id: knob
            objectName: "knob"
            width: 16
            height: control.loading ? 0 : 16
            x: control.checked ? parent.width - width - 2 : 2
            anchors.verticalCenter: parent.verticalCenter
            radius: height
            color: !control.enabled ? "#878D97" : control.down ? "#cccccc" : "#ffffff"

            Behavior on x {
                NumberAnimation { duration: 50 }
            }
        }

        HoverHandler {
            cursorShape: Qt.PointingHandCursor
        }
    }

    contentItem: Text {
        objectName: "label"
        leftPadding: control.indicator.width + control.spacing
        text: control.message
        font: control.font
        color: "#ffffff"
        verticalAlignment: Text.AlignVCenter
    }

    AsyncChangeHandler {
        id: asyncHandlerToggle
        anchors.fill: parent
        visible: control.isAsync
        controller: control.controller
        propertyVar: control.propertyAsyncHandler
        modalRef: confirmation.item
        onClicked: control.change(null, null)
    }

    // Only a switch that asks first has a confirmation dialog.
    Loader {
        id: confirmation
        active: control.confirmationMessage !== ""

        sourceComponent: ModalComponent {
            id: dialogConfirmation
            objectName: "dialogConfirmation"
            headerText: control.confirmationTitle
            bodyText: control.confirmationMessage
            subBodyText: control.confirmationSubMessage
            buttonLeftText: qsTr("Cancel")
            buttonRightText: control.confirmationAcceptText
            isLeftButtonFocused: false
            focus: true
            closePolicy: Popup.NoAutoClose
            width: 500
            onLeftButtonClicked: dialogConfirmation.close()
            onRightButtonClicked: {
                asyncHandlerToggle.handleDialogConfirmation()
                dialogConfirmation.close()
            }
            onOpenedChanged: main.overlay = dialogConfirmation.opened
        }
    }
}
