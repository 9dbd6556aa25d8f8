import QtQuick

// Stand-in for the tutorial's start modal until the tutorial lands: created
// by the home page's loader, it counts as open (the window dims) until
// close() or skip(); skip() marks onboarding done and refreshes the banners
// as the real modal does. Its loader is found by the id `ftueStartModal`.
Item {
    id: startModal
    objectName: "FTUEStartModalStandin"

    property bool opened: false

    function close() {
        opened = false
        main.overlay = false
        ftueStartModal.active = false
    }

    function skip() {
        OnBoardingController.isOnboardingCompleted = true
        bannerCarousel.updateModel()
        close()
    }

    Component.onCompleted: {
        opened = true
        main.overlay = true
    }
}
