import QtQuick

// Draws an Image's picture with rounded corners straight from the Image's
// texture, in one pass and without offscreen layers (a layer with a mask
// layer costs two render targets and their passes on every frame that
// redraws them). The Image itself stays hidden; this item takes its place.
// `targetRect` is where the picture lies in this item, `clipRect` the
// rectangle whose corners are rounded by `radius` (both default to the whole
// item); cropRect() and fitRect() give an Image's fill modes.
ShaderEffect {
    id: effect

    // The Image (any texture provider) whose picture is drawn.
    property var source
    property real radius: 0
    property rect targetRect: Qt.rect(0, 0, width, height)
    property rect clipRect: Qt.rect(0, 0, width, height)
    readonly property size itemSize: Qt.size(width, height)

    // Where a picture of `picture` size (pixels) lies in a `width` × `height`
    // box when it fills the box, cut to it and centred, as
    // Image.PreserveAspectCrop draws it: the part shown is whole picture
    // pixels, its offset rounded up.
    function cropRect(width, height, picture) {
        if (picture.width <= 0 || picture.height <= 0 || width <= 0 || height <= 0)
            return Qt.rect(0, 0, width, height)
        const widthScale = width / picture.width
        const heightScale = height / picture.height
        let shown = Qt.rect(0, 0, picture.width, picture.height)
        if (widthScale > heightScale) {
            const rows = Math.floor(heightScale / widthScale * picture.height)
            shown = Qt.rect(0, Math.ceil((picture.height - rows) / 2), picture.width, rows)
        } else {
            const columns = Math.floor(widthScale / heightScale * picture.width)
            shown = Qt.rect(Math.ceil((picture.width - columns) / 2), 0, columns, picture.height)
        }
        const scaleX = width / shown.width
        const scaleY = height / shown.height
        return Qt.rect(-shown.x * scaleX, -shown.y * scaleY, picture.width * scaleX, picture.height * scaleY)
    }

    // Where an Image drawn with Image.PreserveAspectFit and centred puts its
    // picture, in the Image's parent's coordinates (its offset rounded down,
    // as the Image's own).
    function fitRect(image) {
        return Qt.rect(image.x + Math.floor((image.width - image.paintedWidth) / 2),
                       image.y + Math.floor((image.height - image.paintedHeight) / 2),
                       image.paintedWidth, image.paintedHeight)
    }

    fragmentShader: "qrc:/qt/qml/corvane/shaders/roundedimage.frag.qsb"
}
