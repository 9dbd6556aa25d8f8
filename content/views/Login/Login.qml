import QtQuick

// Stand-in for the login page until the login screens land: an empty page
// with the property the page area hands it after sign-out.
Item {
    objectName: "LoginStandin"
    property bool isLoading: true
}
