import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import corvane

// Applies a change of one controller property off the interface thread.
// Laid over the control it serves (its parent):
// - over a Switch it takes the clicks, may first open a confirmation dialog
//   (`modalRef`; its owner calls handleDialogConfirmation() on acceptance),
//   and binds the switch's `checked` to the controller's property;
// - over a ComboBox it sends every change of the selected text to the
//   controller and binds the selection to the controller's value;
// - over anything else it only carries the spinner, which the owner shows
//   before it calls asyncSetProperty itself.
// The controller finds the handler by its objectName and hides the spinner
// when its last running write has ended. A handler given a property but no
// controller changes nothing and says so once.
MouseArea {
    property var controller
    property string propertyVar: ""
    property var modalRef
    property bool operationCompleted: false
    property alias loadIndicator: loadIndicator

    // True (with one warning per handler) when there is no controller to
    // write to.
    function controllerMissing() {
        if (controller)
            return false
        if (propertyVar !== "" && !internal.missingReported) {
            internal.missingReported = true
            console.warn("AsyncChangeHandler: no controller for the property \"" + propertyVar + "\"")
        }
        return true
    }

    function handleDialogConfirmation() {
        if (controllerMissing())
            return
        timerHandler.start()
        controller.asyncSetProperty(propertyVar, !parent.checked, parent)
    }

    objectName: "AsyncChangeHandler"
    enabled: parent instanceof Switch

    onClicked: {
        if (controllerMissing())
            return
        loadIndicator.visible = false
        operationCompleted = false
        if (modalRef) {
            modalRef.open()
            return
        }
        handleDialogConfirmation()
    }

    Component.onCompleted: {
        if (!parent || propertyVar === "" || controllerMissing())
            return
        const target = parent
        if (target instanceof Switch) {
            target.checked = Qt.binding(() => {
                if (!controller || controller[propertyVar] === undefined)
                    return null
                operationCompleted = true
                if (!target.enabled)
                    return false
                return controller[propertyVar]
            })
        } else if (target instanceof ComboBox) {
            target.currentTextChanged.connect(() => {
                controller.asyncSetProperty(propertyVar, target.currentText, target)
            })
            target.currentIndex = Qt.binding(() => target.model.indexOf(controller[propertyVar]))
        }
    }

    QtObject {
        id: internal
        property bool missingReported: false
    }

    Timer {
        id: timerHandler
        interval: 200
        repeat: false
        onTriggered: {
            if (!operationCompleted)
                loadIndicator.visible = true
        }
    }

    LoadComponent {
        id: loadIndicator
        visible: false
        imageWidth: 30
        imageHeight: 30
        anchors.centerIn: parent
    }

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }
}
