// The module's utility functions: formatting, lookups, portal links and the
// actions of service messages. Not a shared library: every component that
// imports it gets its own instance, and unqualified names (main,
// pagesLoader, showInitialTutorialModal, ...) resolve in that component's
// scope.

// The name analytics knows each page by, keyed by the page name the page
// loader records. Built on each call, like every table here.
function pageAnalyticsNames() {
    return {
        "HomePage": "home",
        "ConnectionPage": "connections",
        "GamesLibrary": "library",
        "Diagnostics": "diagnostics",
        "GamePage": "game_page",
        "FPSBoost": "fps_boost",
        "MultiInternet": "multi_internet",
        "TrafficShaper": "traffic_shaper",
        "GeneralSettings": "settings",
        "RegionSelection": "region_selection",
        "Help": "help",
        "CommunityServers": "CommunityServers"
    }
}

// Where a message's "switch_page" leads: for each page name a message may
// use, the page file (relative to the main window's folder), the name the
// page loader and the sidebar know it by, and whether it shows one app
// (its page data is then that app's, looked up by `page_params.appId`).
// The region page stands on its game page, as when the user opens it.
function messagePages() {
    return {
        "HomePage": { source: "views/HomePage/HomePage.qml", name: "HomePage" },
        "ConnectionPage": { source: "views/ConnectionPage/ConnectionPage.qml", name: "ConnectionPage" },
        "GamesLibrary": { source: "views/GamesLibrary/GamesLibrary.qml", name: "GamesLibrary" },
        "Diagnostics": { source: "views/ConnectionDiagnostics/Diagnostics.qml", name: "Diagnostics" },
        "GamePage": { source: "views/GamePage/GamePage.qml", name: "GamePage", forApp: true },
        "FPSBoost": { source: "views/PerformanceBoost/PerformanceBoost.qml", name: "PerformanceBoost" },
        "MultiInternet": { source: "views/MultiInternet/MultiInternet.qml", name: "MultiInternet" },
        "TrafficShaper": { source: "views/TrafficShaper/TrafficShaper.qml", name: "TrafficShaper" },
        "GeneralSettings": { source: "views/GeneralSettings/GeneralSettings.qml", name: "GeneralSettings" },
        "RegionSelection": { source: "views/GamePage/RegionSelection.qml", name: "RegionSelection", forApp: true },
        "Help": { source: "views/Help/Help.qml", name: "Help" },
        "CommunityServers": { source: "views/CommunityServers/CommunityServers.qml", name: "CommunityServers" }
    }
}

// Opens the page a message names. A name outside the table, or an app the
// catalogue does not know, opens nothing: a message cannot lead to a file
// of its choosing or to an empty game page.
function switchToMessagePage(page, params) {
    const pages = messagePages()
    if (!Object.prototype.hasOwnProperty.call(pages, page)) {
        console.warn("Refused switch to unknown page: " + page)
        return
    }
    const target = pages[page]
    if (!target.forApp) {
        pagesLoader.navigate(target.source, target.name, params === undefined ? null : params)
        return
    }
    const appId = params !== null && typeof params === "object" ? Number(params.appId) : NaN
    const app = Number.isInteger(appId) ? GamePageController.getAppInfoById(appId) : null
    if (!app || app.appId === undefined) {
        console.warn("Refused switch to " + page + " of unknown app: " + (params ? params.appId : params))
        return
    }
    const game = pages["GamePage"]
    pagesLoader.navigate(game.source, game.name, app)
    if (target.name === "RegionSelection") {
        pagesLoader.navigate(target.source, target.name,
                             { appId: app.appId, gameName: app.gameName, category: app.category })
    }
}

// The unit of 1024^index bytes, up to PB. One unit at a time: the
// connections table formats its figures every second, and each string made
// here is garbage for the engine to collect.
function byteUnit(index) {
    switch (index) {
    case 0:
        return qsTr("B")
    case 1:
        return qsTr("KB")
    case 2:
        return qsTr("MB")
    case 3:
        return qsTr("GB")
    case 4:
        return qsTr("TB")
    default:
        return qsTr("PB")
    }
}

function formatByteCount(bytes) {
    if (bytes === 0)
        return "0 " + byteUnit(0)
    const index = Math.min(Math.floor(Math.log(bytes) / Math.log(1024)), 5)
    const value = Number((bytes / Math.pow(1024, index)).toFixed(2))
    return value + " " + byteUnit(index)
}

function formatBytesWithSpeed(totalBytes, bytesPerSecond, singleLine) {
    const total = Number(totalBytes) || 0
    let text = formatByteCount(total)
    if (bytesPerSecond !== undefined)
        text += (singleLine ? ", " : "\n") + formatByteCount(bytesPerSecond) + "/s"
    return text
}

function formatLargeNumbers(number) {
    const steps = [[1000000000000, "T+"], [1000000000, "B+"], [1000000, "M+"], [1000, "K+"], [1, ""]]
    for (let i = 0; i < steps.length; ++i) {
        if (steps[i][0] <= number)
            return Math.floor(number / steps[i][0]) + steps[i][1]
    }
    return "0"
}

function padTwo(value) {
    return String(value).padStart(2, "0")
}

function formatTime(seconds) {
    const hours = Math.floor(seconds / 3600)
    const minutes = Math.floor((seconds % 3600) / 60)
    return [hours, minutes, seconds % 60].map(padTwo).join(" : ")
}

function formatTimestampWithLocale(timestamp, localeName) {
    const date = new Date(timestamp * 1000)
    const year = date.getFullYear()
    const month = date.getMonth() + 1
    const day = date.getDate()
    const time = padTwo(date.getHours()) + ":" + padTwo(date.getMinutes())
    switch (localeName) {
    case "es_ES":
        return padTwo(day) + "/" + padTwo(month) + "/" + year + " - " + time
    case "zh_CN":
        return year + " 年 " + month + " 月 " + day + " 日 - " + time
    case "zh_TW":
        return year + "年" + month + "月" + day + "日 - " + time
    case "vi_VN":
        return padTwo(month) + "/" + padTwo(day) + "/" + year + " - " + time
    case "pt_BR":
    case "ru_RU":
        break
    default:
        localeName = "en_US"
    }
    const tag = localeName.replace("_", "-")
    return date.toLocaleDateString(Qt.locale(tag), Locale.ShortFormat) + " - " + date.toLocaleTimeString(tag)
}

function getCurrentDateTime() {
    const now = new Date()
    const date = padTwo(now.getDate()) + "/" + padTwo(now.getMonth() + 1) + "/" + now.getFullYear()
    return date + " - " + now.toLocaleTimeString(AppController.applicationLanguage,
                                                  { hour: "2-digit", minute: "2-digit", second: "2-digit",
                                                    hour12: false })
}

function getLocalizedOrdinalLabel(n) {
    n = Number(n)
    if (!n)
        return ""
    if (AppController.applicationLanguage === "en_US") {
        const lastTwo = n % 100
        if (lastTwo >= 11 && lastTwo <= 13)
            return n + "th"
        const suffixes = { 1: "st", 2: "nd", 3: "rd" }
        return n + (suffixes[n % 10] || "th")
    }
    //: The ordinal number %1 as this language writes it (1st, 2nd, ...), e.g. "%1º" or "第%1"; just "%1" where the plain number reads best
    return qsTr("interface_order_%1").arg(n)
}

function getCategories(category) {
    const categories = {
        "Game": qsTr("Game"),
        "Browser": qsTr("Browser"),
        "Voice": qsTr("Voice"),
        "Launcher": qsTr("Launcher"),
        "Streaming": qsTr("Streaming"),
        "Emulator": qsTr("Emulator")
    }
    return Object.prototype.hasOwnProperty.call(categories, category) ? categories[category] : undefined
}

// The category as a page shows it: translated where it is one of the
// known ones, else as the catalogue names it; an app without one has none.
function getCategoryText(category) {
    const name = getCategories(category)
    if (name !== undefined)
        return name
    return category === undefined || category === null ? "" : String(category)
}

function getCurrentPage() {
    const names = pageAnalyticsNames()
    const page = pagesLoader.currentPage
    return Object.prototype.hasOwnProperty.call(names, page) ? names[page] : undefined
}

function getPageName(currentItem) {
    return String(currentItem).split("_")[0]
}

function getRegion(parameter) {
    const regions = GamePageController.availableFsRegions || []
    for (let i = 0; i < regions.length; ++i) {
        if (regions[i].id === GamePageController.autoFsRegion)
            return regions[i][parameter]
    }
    return ""
}

function getFlickableHeight(pageElements, margin) {
    let height = margin
    for (let i = 0; i < pageElements.length; ++i) {
        if (pageElements[i].visible)
            height += pageElements[i].height
    }
    return height
}

// Text from the back end or the service, made safe to show in a rich-text
// or auto-detecting label: markup characters become entities, line breaks
// become <br>, and the whole is wrapped so that a label that guesses the
// format reads it as rich text and shows what was typed, not the entities.
function escapeText(text) {
    if (text === undefined || text === null)
        return ""
    return "<span>" + escapeMarkup(text).replace(/\r\n|\r|\n/g, "<br>") + "</span>"
}

function escapeMarkup(text) {
    return String(text).replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
                       .replace(/"/g, "&quot;").replace(/'/g, "&#39;")
}

// --- Portal links and message actions --------------------------------------

function getDynamicPath(dynamicPath, source, medium, campaign, includePricingLoaded, promoCode) {
    let path = "/auth/sso?path=" + dynamicPath + "%3Futm_source%3D" + source + "%26utm_medium%3D" + medium
               + "%26utm_campaign%3D" + campaign
    if (promoCode)
        path += "%26promocode%3D" + encodeURIComponent(promoCode)
    if (includePricingLoaded)
        path += "%26pricing_loaded%3D1"
    return path
}

// Opens `link` if the link gateway lets it through; the gateway logs what
// it refuses.
function openCheckedUrl(link) {
    if (LinkGateway.isAllowedUrl(link))
        AppController.openUrl(link)
}

function openAuthenticatedUrl(authPath, fallBack) {
    if (!main.hideAuthSnackBar) {
        main.showToast(qsTr("Authenticating your access"), "success", 10, true, "",
                       qsTr("Please wait or <a href=\"%1\"> proceed without auto-login </a>").arg(
                           escapeMarkup(fallBack)),
                       "\uf08e")
    }
    const token = ProfileController.authToken
    const address = LinkGateway.portalRequestUrl(AppController.getPortalApiUrl(), authPath)
    if (address === "") {
        // The path would send the token elsewhere: only the plain link opens.
        openCheckedUrl(fallBack)
        return
    }
    const request = main.makeXMLHttpRequest()
    // Qt's request may report a failure both through onerror and as DONE
    // with status 0; whichever comes first opens the fall-back, once.
    // A portal link the gateway refuses gives way to the plain link.
    let finished = false
    const openOnce = function (link) {
        if (finished)
            return
        finished = true
        main.timeoutTimer.stop()
        if (link !== fallBack && !LinkGateway.isAllowedUrl(link))
            link = fallBack
        openCheckedUrl(link)
    }
    request.open("POST", address)
    request.setRequestHeader("accept", "application/json")
    request.setRequestHeader("Authorization", "Bearer " + token)
    main.timeoutTimer.start()
    request.onreadystatechange = function () {
        if (request.readyState !== XMLHttpRequest.DONE)
            return
        if (request.status >= 200 && request.status <= 299) {
            let link = fallBack
            try {
                const reply = JSON.parse(request.responseText)
                if (reply && typeof reply === "object" && reply.url)
                    link = String(reply.url)
            } catch (error) {
                console.log("Portal reply is not JSON: " + error)
            }
            openOnce(link)
        } else {
            openOnce(fallBack)
        }
    }
    request.onerror = function () {
        openOnce(fallBack)
    }
    request.send()
}

function handleUserMessagesAction(action) {
    if (Object.prototype.hasOwnProperty.call(action, "event"))
        AppController.track(action.event, action.event_params || {})
    switch (action.type) {
    case "open_url":
        if (action.authenticated_path) {
            let path = action.authenticated_path
            const url = String(action.url || "")
            const query = url.indexOf("?")
            if (query >= 0)
                path += encodeURIComponent(url.substring(query))
            Scripts.openAuthenticatedUrl(path, action.url)
        } else {
            openCheckedUrl(action.url)
        }
        break
    case "start_tutorial":
        if (action.tutorial === "main") {
            if (typeof showInitialTutorialModal === "function")
                showInitialTutorialModal()
            else
                main.startTutorial()
        }
        break
    case "switch_page":
        switchToMessagePage(action.page, action.page_params)
        break
    case "no_action":
        break
    default:
        console.warn("Unknown action type: " + action.type)
    }
}
