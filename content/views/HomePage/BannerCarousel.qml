import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import corvane

// The "For you" banners: the service's banner list (or the built-in one when
// the service defines none), filtered per user by each banner's display
// conditions, one page at a time with arrows, a position counter, automatic
// rotation and the banner's action button. A banner whose picture cannot be
// loaded, even in English, is dropped. Captions come from the service and
// are shown as typed; a button acts only through the shared message-action
// handler, which checks where a link may go.
Item {
    id: bannerCarousel

    property bool isErrorMode: false
    // The record of the banner on screen (undefined while there is none).
    property var currentBanner
    property var localBanners: [
        {
            "key": "getting_started",
            "image_base_url": "qrc:/qt/qml/corvane/content/assets/images/home/getting-started-",
            "primary_button_text": {
                "en_US": "Start tutorial",
                "pt_BR": "Iniciar tutorial",
                "es_ES": "Comenzar tutorial",
                "vi_VN": "Bắt đầu hướng dẫn",
                "ru_RU": "Начать обучение",
                "zh_CN": "开始教程",
                "zh_TW": "開始引導教學"
            },
            "primary_button_action": { "type": "start_tutorial", "tutorial": "main" },
            "visible": { "onboarding_done": false }
        },
        {
            "key": "tournament",
            "image_base_url": "qrc:/qt/qml/corvane/content/assets/images/home/tournament-",
            "image_locales": ["pt_BR"],
            "primary_button_text": { "pt_BR": "Participar agora" },
            "primary_button_action": {
                "type": "open_url",
                "url": LinkGateway.webSiteUrl + "/champs",
                "event": "banner_home_click",
                "event_params": { "action": "participe_now", "campaign": "champs2025",
                                  "content": "first_tournament", "page": "home" }
            },
            "visible": { "country": ["BR"] }
        }
    ]
    property var bannersData
    property var deprecatedData: ({
        "getting_started": {
            "contentPosition": "left",
            "intro": qsTr("Learn how to set up a game.")
        },
        "tournament": {
            "contentPosition": "left",
            "intro": qsTr("<b>Enter the arena!</b>"),
            "description": qsTr("Show your skills in the <b>1st </b> national <b>tournament</b> <br> and <b>compete for cash prizes.</b> <br><br><b>Corvane Champs:</b> where champions connect!")
        }
    })
    // Time between two automatic page changes; tests shorten it.
    property int rotationInterval: 5000
    // The rotation pauses while the pointer rests on a banner or its button;
    // leaving starts a full interval again.
    property bool imageHovered: false
    property bool buttonHovered: false

    readonly property bool controlsVisible: swipeView.count > 0 && !isErrorMode && filteredCarouselModel.count > 0

    readonly property alias swipeView: swipeView
    readonly property alias autoSwipeTimer: autoSwipeTimer
    readonly property alias filteredCarouselModel: filteredCarouselModel

    function isBannerVisible(banner) {
        const conditions = banner.visible
        if (typeof conditions.affiliate === "boolean"
                && conditions.affiliate !== (String(ProfileController.affiliateId) !== "0"))
            return false
        if (Array.isArray(conditions.country) && conditions.country.indexOf(ProfileController.country) < 0)
            return false
        if (typeof conditions.onboarding_done === "boolean"
                && conditions.onboarding_done !== OnBoardingController.isOnboardingCompleted)
            return false
        return true
    }

    function candidateBanners() {
        let parsed
        try {
            parsed = JSON.parse(AppController.remoteBannersJson)
        } catch (error) {
            console.error("Invalid remote banners: " + error.message)
            return localBanners
        }
        if (parsed === null || parsed === undefined) {
            console.error("Invalid remote banners: " + parsed)
            return localBanners
        }
        if (!Array.isArray(parsed)) {
            // A string or an object with a length field is not a list of records.
            if (parsed.length > 0) {
                console.error("Invalid remote banners: not a list")
                return localBanners
            }
            console.info("No remote banners defined, falling back to local ones")
            return localBanners
        }
        if (parsed.length === 0) {
            console.info("No remote banners defined, falling back to local ones")
            return localBanners
        }
        return parsed
    }

    function updateModel() {
        filteredCarouselModel.clear()
        const data = {}
        const candidates = candidateBanners()
        for (let i = 0; i < candidates.length; ++i) {
            const banner = candidates[i]
            if (banner === null || typeof banner !== "object")
                continue
            if (banner.visible !== null && typeof banner.visible === "object" && !isBannerVisible(banner))
                continue
            const key = String(banner.key)
            data[key] = banner
            filteredCarouselModel.append({ "key": key, "banner": banner })
        }
        bannersData = data
        main.bannerCarouselVisible = filteredCarouselModel.count > 0
        readCurrentBanner()
    }

    function readCurrentBanner() {
        const index = swipeView.currentIndex
        currentBanner = index >= 0 && index < filteredCarouselModel.count
                ? filteredCarouselModel.get(index).banner : undefined
    }

    function imageSource(key, firstImageLoadFailed) {
        const banner = bannersData ? bannersData[key] : undefined
        if (!banner)
            return ""
        const language = AppController.applicationLanguage
        const extension = typeof banner.image_extension === "string" ? banner.image_extension : "png"
        const locales = banner.image_locales
        let locale
        if (Array.isArray(locales) && locales.length === 0)
            locale = ""
        else if (firstImageLoadFailed)
            locale = "en_US"
        else if (!Array.isArray(locales))
            locale = language
        else if (locales.indexOf(language) >= 0)
            locale = language
        else if (locales.indexOf("en_US") >= 0)
            locale = "en_US"
        else
            locale = String(locales[0])
        return "image://cache/" + banner.image_base_url + locale + (extension !== "" ? "." + extension : "")
    }

    function primaryButtonText() {
        if (!currentBanner || !bannersData)
            return ""
        const banner = bannersData[String(currentBanner.key)]
        const captions = banner && banner.primary_button_text !== null
                && typeof banner.primary_button_text === "object" ? banner.primary_button_text : {}
        const caption = captions[AppController.applicationLanguage] !== undefined
                ? captions[AppController.applicationLanguage] : captions["en_US"]
        return caption === undefined || caption === null ? "" : String(caption)
    }

    function primaryButtonClicked() {
        if (!currentBanner)
            return
        const action = currentBanner.primary_button_action
        if (action !== null && typeof action === "object" && !Array.isArray(action))
            Scripts.handleUserMessagesAction(action)
    }

    function hideBanner(index, key, source) {
        console.warn("Loading the banner \"" + key + "\" image failed, hiding the banner")
        const wasCurrent = index === swipeView.currentIndex
        filteredCarouselModel.remove(index)
        AppController.track("banner_image_fetch_failed", { "banner": key, "image": String(source).substring(14) })
        // The index may stay the same while the page under it changed.
        if (wasCurrent)
            readCurrentBanner()
    }

    function previous() {
        if (indicator.currentIndex > 0) {
            swipeView.currentIndex = swipeView.currentIndex - 1
            autoSwipeTimer.restart()
        }
    }

    function next() {
        if (indicator.currentIndex < indicator.count - 1) {
            swipeView.currentIndex = swipeView.currentIndex + 1
            autoSwipeTimer.restart()
        }
    }

    Component.onCompleted: {
        updateModel()
        if (filteredCarouselModel.count > 0)
            currentBanner = filteredCarouselModel.get(0).banner
    }

    ListModel {
        id: filteredCarouselModel
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 24

        Label {
            id: labelTitle
            objectName: "labelTitle"
            text: qsTr("For you")
            color: "#E0E1E2"
            font.family: "Ubuntu"
            font.styleName: "Bold"
            font.weight: 600
            font.pixelSize: 24
        }

        Item {
            id: bannerArea
            Layout.fillWidth: true
            Layout.fillHeight: true

            SwipeView {
                id: swipeView
                objectName: "swipeView"
                width: parent.width
                height: filteredCarouselModel.count > 0 ? 250 * resizeAspectRatio : 0
                spacing: 0
                currentIndex: 0
                interactive: false
                clip: true
                visible: !bannerCarousel.isErrorMode && filteredCarouselModel.count > 0
                         && main.bannerCarouselVisible
                layer.enabled: true
                layer.smooth: true
                layer.effect: OpacityMaskComponent {
                    maskSource: mask
                }

                onCurrentIndexChanged: bannerCarousel.readCurrentBanner()

                Repeater {
                    model: filteredCarouselModel

                    Rectangle {
                        id: bannerPage
                        required property int index
                        required property string key
                        property var deprecatedModel: bannerCarousel.deprecatedData[key] || {}

                        objectName: "bannerPage_" + key
                        width: swipeView.width
                        height: swipeView.height
                        color: "#000000"
                        radius: 8

                        Image {
                            id: bannerImage
                            property bool firstImageLoadFailed: false

                            objectName: "bannerImage"
                            width: parent.width
                            height: sourceSize.width > 0 ? width * sourceSize.height / sourceSize.width : parent.height
                            fillMode: Image.PreserveAspectFit
                            asynchronous: true
                            source: bannerCarousel.imageSource(bannerPage.key, firstImageLoadFailed)

                            onStatusChanged: {
                                if (status !== Image.Error)
                                    return
                                if (!firstImageLoadFailed)
                                    firstImageLoadFailed = true
                                if (status === Image.Error)
                                    bannerCarousel.hideBanner(bannerPage.index, bannerPage.key, source)
                            }

                            ColumnLayout {
                                id: contentLayout
                                property bool contentPositionCenter: bannerPage.deprecatedModel.contentPosition !== "left"

                                anchors.fill: parent
                                anchors.margins: 23 * resizeAspectRatio
                                anchors.leftMargin: contentPositionCenter ? 0 : 32
                                spacing: 0

                                TextEdit {
                                    objectName: "bannerIntro"
                                    Layout.alignment: (contentLayout.contentPositionCenter ? Qt.AlignHCenter : Qt.AlignLeft)
                                                      | Qt.AlignVCenter
                                    visible: text !== ""
                                    readOnly: true
                                    textFormat: TextEdit.RichText
                                    wrapMode: TextEdit.NoWrap
                                    text: bannerPage.deprecatedModel.intro || ""
                                    color: "#EBECED"
                                    font.family: "Organetto Bold Ext"
                                    font.pixelSize: 20 * resizeAspectRatio
                                    font.weight: 700
                                }

                                TextEdit {
                                    objectName: "bannerDescription"
                                    Layout.alignment: (contentLayout.contentPositionCenter ? Qt.AlignHCenter : Qt.AlignLeft)
                                                      | Qt.AlignVCenter
                                    visible: text !== ""
                                    readOnly: true
                                    textFormat: TextEdit.RichText
                                    wrapMode: TextEdit.NoWrap
                                    text: bannerPage.deprecatedModel.description || ""
                                    color: "#DADCDD"
                                    font.pixelSize: 14 * resizeAspectRatio
                                    font.weight: 400
                                }
                            }

                            HoverHandler {
                                id: imageHoverHandler
                                onHoveredChanged: bannerCarousel.imageHovered = hovered
                            }
                        }
                    }
                }
            }

            Rectangle {
                id: controlBar
                objectName: "controlBar"
                width: swipeView.width
                height: resizeAspectRatio < 1 ? 62 : 72
                anchors.bottom: swipeView.bottom
                // The bar has nothing to control without a banner.
                visible: bannerCarousel.controlsVisible
                color: "#111317"
                radius: 8
                z: 1

                // Square top corners: only the bottom ones are rounded.
                Rectangle {
                    width: parent.width
                    height: parent.radius
                    color: parent.color
                }

                PageIndicator {
                    id: indicator
                    property bool canSwipe: swipeView.count > 1

                    objectName: "indicator"
                    anchors.left: parent.left
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 26
                    count: swipeView.count
                    currentIndex: swipeView.currentIndex
                    visible: bannerCarousel.controlsVisible
                    delegate: Item {}
                }

                RowLayout {
                    objectName: "controlsRow"
                    anchors.verticalCenter: indicator.verticalCenter
                    anchors.left: indicator.left
                    anchors.leftMargin: 24
                    visible: bannerCarousel.controlsVisible
                    width: swipeView.width
                    spacing: 24

                    Rectangle {
                        objectName: "previousArrow"
                        Layout.preferredWidth: 32
                        Layout.preferredHeight: 32
                        visible: indicator.canSwipe
                        color: "#111317"

                        Text {
                            objectName: "previousArrowGlyph"
                            anchors.centerIn: parent
                            text: "\u276e"
                            font.pixelSize: 20
                            color: indicator.currentIndex > 0 ? "#FFFFFF" : "#4A4D52"
                        }

                        MouseArea {
                            anchors.fill: parent
                            cursorShape: Qt.PointingHandCursor
                            onClicked: bannerCarousel.previous()
                        }
                    }

                    Text {
                        objectName: "pageCounter"
                        visible: indicator.canSwipe
                        text: qsTr("%1 of %2").arg(indicator.currentIndex + 1).arg(indicator.count)
                        font.pixelSize: 16
                        color: "#E0E1E2"
                    }

                    Rectangle {
                        objectName: "nextArrow"
                        Layout.preferredWidth: 32
                        Layout.preferredHeight: 32
                        visible: indicator.canSwipe
                        color: "#111317"

                        Text {
                            objectName: "nextArrowGlyph"
                            anchors.centerIn: parent
                            text: "\u276f"
                            font.pixelSize: 20
                            color: indicator.currentIndex < indicator.count - 1 ? "#FFFFFF" : "#4A4D52"
                        }

                        MouseArea {
                            anchors.fill: parent
                            cursorShape: Qt.PointingHandCursor
                            onClicked: bannerCarousel.next()
                        }
                    }

                    Item {
                        Layout.fillWidth: true
                    }

                    Button {
                        id: buttonAction
                        objectName: "buttonAction"
                        implicitWidth: buttonActionText.implicitWidth + 35
                        Layout.preferredHeight: 44
                        Layout.rightMargin: 48
                        visible: buttonActionText.text !== ""
                        onClicked: bannerCarousel.primaryButtonClicked()

                        HoverHandler {
                            id: buttonActionHoverHandler
                            cursorShape: Qt.PointingHandCursor
                            onHoveredChanged: bannerCarousel.buttonHovered = hovered
                        }

                        contentItem: Item {}

                        background: Rectangle {
                            id: rectangleResetConfigs
                            radius: 4
                            border.color: "#313741"
                            color: buttonActionHoverHandler.hovered ? "#313741" : "transparent"

                            Text {
                                id: buttonActionText
                                objectName: "buttonActionText"
                                anchors.centerIn: parent
                                visible: text !== ""
                                // A caption from the service, shown as typed.
                                textFormat: Text.PlainText
                                text: bannerCarousel.primaryButtonText()
                                font.family: "Ubuntu"
                                font.pixelSize: 16
                                font.weight: 600
                                color: "#EBECED"
                            }
                        }
                    }
                }
            }

            // Left alone, the program idles: the banners wait for the user,
            // who gets a full interval back at the next input.
            Timer {
                id: autoSwipeTimer
                interval: bannerCarousel.rotationInterval
                repeat: true
                running: swipeView.count > 1 && !bannerCarousel.imageHovered && !bannerCarousel.buttonHovered
                         && UserActivity.attended
                onTriggered: swipeView.currentIndex = (swipeView.currentIndex + 1) % swipeView.count
            }

            Error {
                anchors.fill: parent
                visible: bannerCarousel.isErrorMode
                z: 2
            }

            Rectangle {
                id: mask
                anchors.fill: swipeView
                radius: 8
                visible: false
                layer.enabled: true
                layer.smooth: true
            }
        }
    }
}
