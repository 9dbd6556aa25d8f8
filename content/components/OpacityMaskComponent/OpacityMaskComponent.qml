import QtQuick

// Draws `source` through the alpha of `maskSource` (its colour is ignored);
// used as a layer effect with an invisible rounded rectangle as the mask to
// round a picture's corners. With `cached` the result is drawn from a live
// offscreen texture instead of running the shader each frame.
Item {
    id: rootItem

    property var source
    property var maskSource
    property bool cached: false

    ShaderEffectSource {
        id: cacheItem
        anchors.fill: parent
        visible: rootItem.cached
        smooth: true
        sourceItem: shaderItem
        live: true
        hideSource: visible
    }

    ShaderEffect {
        id: shaderItem
        property var source: rootItem.source
        property var maskSource: rootItem.maskSource
        anchors.fill: parent
        fragmentShader: "qrc:/qt/qml/corvane/shaders/opacitymask.frag.qsb"
    }
}
