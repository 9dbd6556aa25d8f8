import QtQuick
import corvane

// The fill of a results card: while `enabled`, a lighter band sweeps across
// the card from left to right once a second; otherwise plain "#111317". The
// sweep runs only while the card is `shown` in a window on screen: a hidden
// card's sweep would still make the window draw. A gradient cannot see the
// rectangle it fills, so the card binds `shown` to its own `visible`; the
// page's would not do, as a page shows cards without data hidden.
// The animations write the stops' positions without removing their
// bindings, so the resting positions come back as soon as they stop.
Gradient {
    id: root

    required property bool enabled
    property bool shown: true
    readonly property bool sweeping: enabled && shown && UserActivity.shown

    orientation: Gradient.Horizontal

    GradientStop {
        // Written as a binding on `enabled` so that it is evaluated again
        // when the sweep stops.
        position: root.enabled ? 0 : 0
        color: "#111317"

        NumberAnimation on position {
            from: -0.5
            to: 1
            duration: 1000
            loops: Animation.Infinite
            running: root.sweeping
        }
    }

    GradientStop {
        position: root.enabled ? 0.5 : 0
        color: root.enabled ? "#313741" : "#111317"

        NumberAnimation on position {
            from: -0.5
            to: 1.5
            duration: 1000
            loops: Animation.Infinite
            running: root.sweeping
        }
    }

    GradientStop {
        position: root.enabled ? 1 : 0
        color: "#111317"

        NumberAnimation on position {
            from: 0
            to: 2
            duration: 1000
            loops: Animation.Infinite
            running: root.sweeping
        }
    }
}
