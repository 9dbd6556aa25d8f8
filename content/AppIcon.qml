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

    onIconSourceChanged: {
        if (componentLoaded)
            AppIconsController.load(iconSource, icon)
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
            AppIconsController.load(iconSource, icon)
    }
}
