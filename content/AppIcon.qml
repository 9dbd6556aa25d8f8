import QtQuick
import QtQuick.Controls

// An app's icon. The source ("image://appicon/<id>") goes to the icon
// controller together with this item; the controller sets `source` once the
// icon is in the local cache. Until then, and when loading fails, the
// default game icon shows.
Image {
    id: icon

    required property string iconSource
    readonly property string defaulAppIcon: "qrc:/qt/qml/corvane/content/assets/images/default-game-icon.png"
    property bool componentLoaded: false
    property bool loadIconAfterComponentLoad: false

    fillMode: Image.PreserveAspectFit
    width: 92
    source: defaulAppIcon

    // An app without an icon address shows the default one.
    function requestIcon() {
        if (iconSource === "")
            source = defaulAppIcon
        AppIconsController.load(iconSource, icon)
    }

    onIconSourceChanged: {
        if (componentLoaded)
            requestIcon()
        else
            loadIconAfterComponentLoad = true
    }

    onStatusChanged: {
        if (status === Image.Error)
            source = defaulAppIcon
    }

    Component.onCompleted: {
        componentLoaded = true
        if (loadIconAfterComponentLoad)
            requestIcon()
    }
}
