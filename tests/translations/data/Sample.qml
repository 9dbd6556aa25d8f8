import QtQuick

// Texts of every kind the catalogue tool handles.
Item {
    property string plain: qsTr("Plain text")
    property string args: qsTr("%1 of %2")
    property string rich: qsTr("<b>Bold</b> and &lt; 5 ms")
    property string plural: qsTr("%n game(s)", "", 2)
    property string verb: qsTr("Open", "verb")
    property string adjective: qsTr("Open", "state")
}
