import QtQuick
import Qt5Compat.GraphicalEffects

// The window's one blur: a blurred copy of `source`, with the strength
// settings the shell uses (`blurMax` pixels at full `blur`).
FastBlur {
    property bool blurEnabled: true
    property real blurMax: 0
    property real blur: 1

    radius: blurEnabled ? blurMax * blur : 0
    cached: false
}
