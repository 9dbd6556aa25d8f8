import QtQuick
import QtQuick.Controls
import QtTest
import corvane 1.0
import Harness 1.0
import ".."

// The banner carousel: which banners a refresh keeps for which user, the
// pictures' addresses and the failure path, paging, rotation, the action
// button and service captions shown as typed. Under Xvfb its states are
// saved to build/screenshots/.
HarnessTestCase {
    id: test
    name: "BannerCarousel"

    property alias pagesLoader: main.pagesLoader
    property alias resizeAspectRatio: main.resizeAspectRatio

    width: 1200
    height: 800

    HarnessMain {
        id: main
    }

    Component {
        id: carouselComponent
        BannerCarousel {
            width: 900
            height: 330
        }
    }

    readonly property string picture: "qrc:/qt/qml/corvane/content/assets/images/home/getting-started-"

    function banner(key, extra) {
        return Object.assign({ "key": key, "image_base_url": picture, "image_locales": ["en_US"],
                               "primary_button_text": { "en_US": "Open " + key } }, extra || {})
    }

    function makeCarousel(remote) {
        AppController.remoteBannersJson = remote === undefined ? "[]" : remote
        const carousel = createTemporaryObject(carouselComponent, main.contentItem)
        verify(carousel)
        return carousel
    }

    function keys(carousel) {
        const list = []
        for (let i = 0; i < carousel.filteredCarouselModel.count; ++i)
            list.push(carousel.filteredCarouselModel.get(i).key)
        return list
    }

    function child(root, name) {
        const found = findChild(root, name)
        verify(found, name)
        return found
    }

    function screenshot(item, state) {
        if (Harness.platform !== "xcb")
            return
        waitForRendering(item)
        verify(Harness.saveScreenshot(item, "BannerCarousel-" + state + "-" + main.resizeAspectRatio),
               "screenshot of " + state)
    }

    function init() {
        main.resizeAspectRatio = 1
        main.bannerCarouselVisible = true
        main.harnessCalls = []
        ProfileController.setAccount("Provider", "US", "United States")
        ProfileController.affiliateId = "0"
        OnBoardingController.isOnboardingCompleted = false
        if (AppController.applicationLanguage !== "en_US")
            AppController.applicationLanguage = "en_US"
        AppController.clearCalls()
    }

    function test_refresh_data() {
        const three = JSON.stringify([banner("a", { "visible": { "country": ["DE"] } }),
                                      banner("b", { "visible": { "affiliate": true } }),
                                      banner("c", { "visible": { "onboarding_done": true } })])
        return [
            { tag: "empty remote list: built-in, onboarding open", remote: "[]", keys: ["getting_started"] },
            { tag: "empty remote list in Brazil", remote: "[]", country: "BR", keys: ["getting_started", "tournament"] },
            { tag: "built-in after onboarding", remote: "[]", onboarding: true, keys: [] },
            { tag: "invalid JSON", remote: "[{", keys: ["getting_started"], error: /^Invalid remote banners: / },
            { tag: "null", remote: "null", keys: ["getting_started"], error: /^Invalid remote banners: / },
            { tag: "an object", remote: "{\"a\": 1}", keys: ["getting_started"] },
            { tag: "a string has a length but is no list", remote: "\"banners\"", keys: ["getting_started"],
              error: /^Invalid remote banners: not a list/ },
            { tag: "three none passing: no fall-back", remote: three, keys: [] },
            { tag: "affiliate true for an affiliate", affiliate: "42",
              remote: JSON.stringify([banner("x", { "visible": { "affiliate": true } })]), keys: ["x"] },
            { tag: "affiliate false for an affiliate", affiliate: "42",
              remote: JSON.stringify([banner("x", { "visible": { "affiliate": false } })]), keys: [] },
            { tag: "country BR in Brazil", country: "BR",
              remote: JSON.stringify([banner("x", { "visible": { "country": ["BR"] } })]), keys: ["x"] },
            { tag: "country code is case-sensitive", country: "br",
              remote: JSON.stringify([banner("x", { "visible": { "country": ["BR"] } })]), keys: [] },
            { tag: "no country code", country: "",
              remote: JSON.stringify([banner("x", { "visible": { "country": ["BR"] } })]), keys: [] },
            { tag: "country as a plain string is ignored",
              remote: JSON.stringify([banner("x", { "visible": { "country": "BR" } })]), keys: ["x"] },
            { tag: "null conditions are ignored",
              remote: JSON.stringify([banner("x", { "visible": { "country": null, "affiliate": null } }),
                                      banner("y", { "visible": null }), banner("z", { "visible": true })]),
              keys: ["x", "y", "z"] },
            { tag: "onboarding_done true after onboarding", onboarding: true,
              remote: JSON.stringify([banner("x", { "visible": { "onboarding_done": true } })]), keys: ["x"] },
            { tag: "duplicate keys keep both pages",
              remote: JSON.stringify([banner("d", { "primary_button_action": { "type": "no_action", "n": 1 } }),
                                      banner("d", { "primary_button_text": { "en_US": "Second" },
                                                    "primary_button_action": { "type": "no_action", "n": 2 } })]),
              keys: ["d", "d"] }
        ]
    }

    function test_refresh(data) {
        if (data.country !== undefined)
            ProfileController.setAccount("Provider", data.country, "")
        if (data.affiliate !== undefined)
            ProfileController.affiliateId = data.affiliate
        OnBoardingController.isOnboardingCompleted = !!data.onboarding
        if (data.error)
            ignoreWarning(data.error)
        const carousel = makeCarousel(data.remote)
        compare(keys(carousel), data.keys)
        compare(main.bannerCarouselVisible, data.keys.length > 0)
        compare(carousel.currentBanner === undefined, data.keys.length === 0)
        compare(carousel.autoSwipeTimer.running, data.keys.length > 1)
        if (data.tag === "duplicate keys keep both pages") {
            // Both pages show the later record's caption; each keeps its own action.
            compare(carousel.bannersData["d"].primary_button_text.en_US, "Second")
            compare(carousel.currentBanner.primary_button_action.n, 1)
            compare(child(carousel, "buttonActionText").text, "Second")
            carousel.swipeView.currentIndex = 1
            compare(carousel.currentBanner.primary_button_action.n, 2)
        }
    }

    function test_imageAddress_data() {
        const base = "https://cdn.example.test/b-"
        return [
            { tag: "no locale list: the language", language: "pt_BR", record: {}, failed: false,
              address: "image://cache/" + base + "pt_BR.png" },
            { tag: "after a failure: en_US", language: "pt_BR", record: {}, failed: true,
              address: "image://cache/" + base + "en_US.png" },
            { tag: "empty list: no locale part", language: "pt_BR", record: { "image_locales": [] }, failed: true,
              address: "image://cache/" + base + ".png" },
            { tag: "listed language", language: "pt_BR", record: { "image_locales": ["es_ES", "pt_BR"] },
              failed: false, address: "image://cache/" + base + "pt_BR.png" },
            { tag: "en_US when the language is not listed", language: "ru_RU",
              record: { "image_locales": ["es_ES", "en_US"] }, failed: false, address: "image://cache/" + base + "en_US.png" },
            { tag: "else the first", language: "en_US", record: { "image_locales": ["pt_BR"] }, failed: false,
              address: "image://cache/" + base + "pt_BR.png" },
            { tag: "extension of another type", language: "en_US", record: { "image_extension": 5 }, failed: false,
              address: "image://cache/" + base + "en_US.png" },
            { tag: "jpg", language: "en_US", record: { "image_extension": "jpg" }, failed: false,
              address: "image://cache/" + base + "en_US.jpg" },
            { tag: "empty extension", language: "en_US", record: { "image_extension": "" }, failed: false,
              address: "image://cache/" + base + "en_US" }
        ]
    }

    function test_imageAddress(data) {
        const carousel = makeCarousel("[]")
        AppController.applicationLanguage = data.language
        carousel.bannersData = { "k": Object.assign({ "key": "k", "image_base_url": "https://cdn.example.test/b-" },
                                                    data.record) }
        compare(carousel.imageSource("k", data.failed), data.address)
    }

    // A picture that is missing in both languages: one retry in English,
    // then the banner goes with one warning and one event without the
    // provider's prefix; the other banners stay.
    function test_imageFailureRemovesTheBanner() {
        const missing = "qrc:/qt/qml/corvane/content/assets/images/home/none-"
        ignoreWarning(new RegExp(".*Loading the \"" + missing + "pt_BR.png\" image failed"))
        ignoreWarning(new RegExp(".*Loading the \"" + missing + "en_US.png\" image failed"))
        ignoreWarning("Loading the banner \"broken\" image failed, hiding the banner")
        const carousel = makeCarousel(JSON.stringify([
            banner("broken", { "image_base_url": "qrc:/qt/qml/corvane/content/assets/images/home/none-",
                               "image_locales": ["pt_BR"] }),
            banner("good")]))
        tryCompare(carousel.filteredCarouselModel, "count", 1)
        compare(keys(carousel), ["good"])
        compare(carousel.currentBanner.key, "good")
        const events = AppController.calls.filter(call => call.name === "track")
        compare(events.length, 1)
        compare(events[0].args[0], "banner_image_fetch_failed")
        compare(events[0].args[1], { "banner": "broken",
                                     "image": "qrc:/qt/qml/corvane/content/assets/images/home/none-en_US.png" })
        compare(child(carousel, "pageCounter").visible, false)
    }

    function test_paging() {
        const carousel = makeCarousel(JSON.stringify([banner("one"), banner("two"), banner("three")]))
        carousel.rotationInterval = 60000
        const previous = child(carousel, "previousArrow")
        const next = child(carousel, "nextArrow")
        waitForRendering(carousel)
        compare(child(carousel, "pageCounter").text, "1 of 3")
        compare(String(child(carousel, "previousArrowGlyph").color), "#4a4d52")
        mouseClick(previous)
        compare(carousel.swipeView.currentIndex, 0)
        mouseClick(next)
        mouseClick(next)
        compare(carousel.swipeView.currentIndex, 2)
        compare(carousel.currentBanner.key, "three")
        compare(String(child(carousel, "nextArrowGlyph").color), "#4a4d52")
        mouseClick(next)
        compare(carousel.swipeView.currentIndex, 2, "the arrows do not wrap")
        compare(child(carousel, "pageCounter").text, "3 of 3")
        screenshot(carousel, "three")
        // The timer wraps around.
        carousel.rotationInterval = 50
        tryCompare(carousel.swipeView, "currentIndex", 0)
        compare(carousel.currentBanner.key, "one")
    }

    function test_hoverPausesRotation() {
        const carousel = makeCarousel(JSON.stringify([banner("one"), banner("two")]))
        waitForRendering(carousel)
        verify(carousel.autoSwipeTimer.running)
        mouseMove(carousel.swipeView, 100, 40)
        tryCompare(carousel.autoSwipeTimer, "running", false)
        mouseMove(main.contentItem, 1300, 700)
        tryCompare(carousel.autoSwipeTimer, "running", true)
    }

    function test_oneBannerHasNoArrows() {
        const carousel = makeCarousel(JSON.stringify([banner("one")]))
        waitForRendering(carousel)
        compare(child(carousel, "pageCounter").visible, false)
        compare(child(carousel, "previousArrow").visible, false)
        verify(child(carousel, "buttonAction").visible)
        verify(!carousel.autoSwipeTimer.running)
        screenshot(carousel, "one")
    }

    function test_noBanner() {
        OnBoardingController.isOnboardingCompleted = true
        const carousel = makeCarousel("[]")
        waitForRendering(carousel)
        compare(carousel.swipeView.height, 0)
        verify(child(carousel, "labelTitle").visible)
        compare(child(carousel, "indicator").visible, false)
        screenshot(carousel, "none")
    }

    function test_errorMode() {
        const carousel = makeCarousel("[]")
        carousel.isErrorMode = true
        waitForRendering(carousel)
        compare(carousel.swipeView.visible, false)
        compare(child(carousel, "errorText").visible, true)
        screenshot(carousel, "error")
    }

    // The built-in start banner hands its action to the shared handler
    // once; outside a home page the tutorial starts from the window.
    function test_buttonHandsOverItsAction() {
        const carousel = makeCarousel("[]")
        waitForRendering(carousel)
        const button = child(carousel, "buttonAction")
        compare(child(carousel, "buttonActionText").text, "Start tutorial")
        mouseClick(button)
        compare(main.harnessCalls.filter(call => call.name === "startTutorial").length, 1)
    }

    // A link action goes through the handler's checks and its event.
    function test_buttonEventAndCheckedLink() {
        const carousel = makeCarousel(JSON.stringify([banner("link", { "primary_button_action": {
            "type": "open_url", "url": "http://elsewhere.example/", "event": "banner_home_click",
            "event_params": { "page": "home" } } })]))
        waitForRendering(carousel)
        mouseClick(child(carousel, "buttonAction"))
        compare(AppController.callCount("track"), 1)
        compare(AppController.lastArgs("track"), ["banner_home_click", { "page": "home" }])
        compare(AppController.callCount("openUrl"), 0)
        compare(Harness.openedUrls(), [])
    }

    function test_captionIsPlainText() {
        const caption = "<b>Play</b> &amp; <img src=\"https://example.test/x.png\">"
        const carousel = makeCarousel(JSON.stringify([banner("c", { "primary_button_text": { "en_US": caption } })]))
        waitForRendering(carousel)
        const label = child(carousel, "buttonActionText")
        compare(label.text, caption)
        compare(label.textFormat, Text.PlainText)
    }

    function test_captionLanguage() {
        const carousel = makeCarousel(JSON.stringify([banner("t", { "primary_button_text": { "pt_BR": "Participar" } })]))
        compare(child(carousel, "buttonActionText").text, "")
        compare(child(carousel, "buttonAction").visible, false)
        AppController.applicationLanguage = "pt_BR"
        compare(child(carousel, "buttonActionText").text, "Participar")
    }

    function test_tournamentOverlay() {
        ProfileController.setAccount("Provider", "BR", "Brasil")
        const carousel = makeCarousel(JSON.stringify([banner("tournament")]))
        waitForRendering(carousel)
        verify(child(carousel, "bannerIntro").text.indexOf("Enter the arena!") >= 0)
    }

    // Skipping the tutorial marks onboarding done and refreshes: the start
    // banner goes.
    function test_skipDropsGettingStarted() {
        const carousel = makeCarousel("[]")
        compare(keys(carousel), ["getting_started"])
        OnBoardingController.isOnboardingCompleted = true
        carousel.updateModel()
        compare(keys(carousel), [])
        compare(main.bannerCarouselVisible, false)
    }

    // The built-in start banner at the widths the home page gives it in the
    // two windows: its picture covers the whole box and its text stays clear
    // of the control bar.
    function test_gettingStartedFillsItsBox_data() {
        return [{ tag: "large window", factor: 1, width: 628 }, { tag: "small window", factor: 0.75, width: 458 }]
    }

    function test_gettingStartedFillsItsBox(data) {
        main.resizeAspectRatio = data.factor
        const carousel = makeCarousel("[]")
        carousel.width = data.width
        compare(keys(carousel), ["getting_started"])
        const image = child(carousel, "bannerImage")
        tryCompare(image, "status", Image.Ready)
        verify(image.height >= carousel.swipeView.height, image.height + " < " + carousel.swipeView.height)
        const intro = child(carousel, "bannerIntro")
        verify(intro.visible)
        verify(intro.text.indexOf("Learn how to set up a game.") >= 0, intro.text)
        const bottom = intro.mapToItem(carousel.swipeView, 0, intro.height).y
        verify(bottom <= carousel.swipeView.height - child(carousel, "controlBar").height, "text under the bar: " + bottom)
        verify(intro.mapToItem(carousel.swipeView, intro.width, 0).x <= carousel.swipeView.width, "text overflows")
        screenshot(carousel, "getting-started")
    }

    // The module's banner pictures at the home page's widths: each covers
    // its box, and the box cuts off no more than the control bar covers
    // (a 16:9 picture lost its lower part at both sizes).
    function test_bannerPicturesFitTheirBox_data() {
        const rows = []
        for (const size of [{ name: "large window", factor: 1, width: 628 },
                            { name: "small window", factor: 0.75, width: 458 }]) {
            rows.push(Object.assign({ tag: "getting started, " + size.name, key: "getting_started", remote: "[]" },
                                    size))
            rows.push(Object.assign({ tag: "library, " + size.name, key: "library", remote: JSON.stringify([
                banner("library", { "image_base_url": "qrc:/qt/qml/corvane/content/assets/images/home/library",
                                    "image_locales": [] })]) }, size))
        }
        return rows
    }

    function test_bannerPicturesFitTheirBox(data) {
        main.resizeAspectRatio = data.factor
        OnBoardingController.isOnboardingCompleted = data.key !== "getting_started"
        const carousel = makeCarousel(data.remote)
        carousel.width = data.width
        compare(keys(carousel), [data.key])
        const image = child(carousel, "bannerImage")
        tryCompare(image, "status", Image.Ready)
        const box = carousel.swipeView.height
        screenshot(carousel, data.key)
        verify(image.height >= box, image.height + " < " + box)
        verify(image.height - box <= child(carousel, "controlBar").height, "cut off: " + (image.height - box))
    }

    function test_factors_data() {
        return [{ tag: "1", factor: 1, bar: 72 }, { tag: "0.75", factor: 0.75, bar: 62 }]
    }

    function test_factors(data) {
        main.resizeAspectRatio = data.factor
        const carousel = makeCarousel(JSON.stringify([banner("one"), banner("two")]))
        waitForRendering(carousel)
        compare(carousel.swipeView.height, 250 * data.factor)
        compare(child(carousel, "controlBar").height, data.bar)
        screenshot(carousel, "two")
    }
}
