// The main window's public surface: what the module's other files read and
// call on `main`. HarnessMain must offer all of it (and so must the real
// window, once it is in the module).
.pragma library

const properties = [
    "blur", "overlay", "isToastVisible", "isToastAutoHideVisible", "isSnackBarComponentVisible", "isLogged",
    "isSidebarNavbarVisible", "isUiVisible", "mainMinimumWidth", "toastMessage", "isTutorialStarted",
    "isTutorialRunning", "isAnimationRunning", "bannerCarouselVisible", "resetRouteSettings", "continentSetted",
    "onboardingStep", "radiusWindow", "ispName", "serversUnavailable", "sidebarState", "userClosedBanner",
    "isNetworkmapFinished", "resizeAspectRatio", "resizeAspectRatioDiagram", "notificationsLength", "finalServerId",
    "autoLoginEnabled", "needsUpdate", "xmlHttpRequest", "hideAuthSnackBar", "currentTabIndexDiagnosticsPage",
    "pendingAsiaAutomaticFSDialog",
    // aliases
    "modalDialog", "fontAwesome", "fontAwesomeBrandsRegular", "fontAwesomeClassicRegular", "fontAwesomeCustomCorvane",
    "timeoutTimer",
    // window members other files use
    "width", "height", "minimumWidth", "minimumHeight", "visibility"
]

const functions = [
    "makeXMLHttpRequest", "closeToasts", "startTutorial", "isAppActive", "showModalRegionRemovedComponent",
    "openRateLimitUrl", "openPopOverCSAT", "showToast", "updateOnBoardingDisableButton",
    "show", "hide", "showMinimized", "close", "raise", "requestActivate", "startSystemMove"
]

// Members every window has; the real window does not declare them.
const windowMembers = {
    width: true, height: true, minimumWidth: true, minimumHeight: true, visibility: true, show: true, hide: true,
    showMinimized: true, close: true, raise: true, requestActivate: true, startSystemMove: true
}

// Ids of the window's own file that files placed inside it reach by name.
const ids = ["pagesLoader", "navbarLoader", "sidebar", "tray", "modalDisconnectionWarningDialog"]

// The initial values the surface starts with (those not bound to a
// controller or the screen).
const initialValues = {
    blur: false, overlay: false, isToastVisible: false, isToastAutoHideVisible: false,
    isSnackBarComponentVisible: false, isSidebarNavbarVisible: true, mainMinimumWidth: 720,
    isTutorialRunning: false, bannerCarouselVisible: true, resetRouteSettings: false, continentSetted: false,
    onboardingStep: 0, radiusWindow: 20, userClosedBanner: false, isNetworkmapFinished: false,
    notificationsLength: 0, finalServerId: 0, autoLoginEnabled: true, needsUpdate: false, hideAuthSnackBar: false,
    currentTabIndexDiagnosticsPage: 0, pendingAsiaAutomaticFSDialog: false
}
