import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import corvane

// "Stay in": the blog posts of the remote configuration as a strip of cards
// with arrows, and a "View all posts" button. A card opens its post on the
// product's web site; a post's path that would lead anywhere else opens
// nothing. Titles and excerpts come from the service and are shown as
// typed; pictures load only over https, once the page has finished loading.
// A post without a usable picture, or whose picture fails, shows the
// module's news picture instead of an empty frame.
ColumnLayout {
    id: news

    property bool isErrorMode: false
    property bool readyToLoadImages: !main.isAnimationRunning
    property var newsData: []
    property int itemDelegateWidth: 284 * resizeAspectRatio
    property int itemDelegateHeight: 316 * resizeAspectRatio

    readonly property string defaultPicture: "qrc:/qt/qml/corvane/content/assets/images/home/news-default.png"
    readonly property string campaignQuery: "?utm_source=Software_V5&utm_medium=General&utm_campaign=stay_in_blog_post&utm_content=alwayson"
    readonly property alias carousel: carousel

    function viewMoreClicked() {
        AppController.track("home_blog_viewmore")
        AppController.openUrl(LinkGateway.webSiteUrl + "/blog/" + campaignQuery)
    }

    // The post's address on the web site, or "" when its path would move
    // the address to another host.
    function postUrl(linkTo) {
        const path = linkTo === undefined || linkTo === null ? "" : String(linkTo)
        const url = LinkGateway.webSiteUrl + path + campaignQuery
        const site = /^https:\/\/([^/?#]+)/i.exec(LinkGateway.webSiteUrl)
        const target = /^https:\/\/([^/?#]+)([/?#]|$)/i.exec(url)
        if (!site || !target || site[1].toLowerCase() !== target[1].toLowerCase() || path.indexOf("//") === 0
                || (path !== "" && !/^[/?#]/.test(path))) {
            console.warn("Refused news link: " + path)
            return ""
        }
        return url
    }

    function openPost(item) {
        const url = postUrl(item.linkTo)
        if (url === "" || !LinkGateway.isAllowedUrl(url))
            return
        AppController.track("home_blog_click", { "url": url })
        AppController.openUrl(url)
    }

    function pictureSource(item) {
        if (!readyToLoadImages || item === null || typeof item !== "object")
            return ""
        const address = typeof item.imageUrl === "string" ? item.imageUrl : ""
        return /^https:\/\//i.test(address) ? address : defaultPicture
    }

    function readNews(text) {
        if (!text)
            return []
        try {
            const parsed = JSON.parse(text)
            if (Array.isArray(parsed))
                return parsed.filter(item => item !== null && typeof item === "object")
            console.warn("Invalid news: not a list")
        } catch (error) {
            console.warn("Invalid news: " + error.message)
        }
        return []
    }

    spacing: 0

    Component.onCompleted: newsData = readNews(AppController.homepageNewsblogJson)

    RowLayout {
        Layout.preferredHeight: 40
        Layout.alignment: Qt.AlignTop

        Text {
            objectName: "newsTitle"
            text: qsTr("Stay in")
            color: "#E0E1E2"
            font.family: "Ubuntu"
            font.styleName: "Bold"
            font.weight: 600
            font.pixelSize: 24
        }

        Item {
            Layout.fillWidth: true
        }

        Button {
            id: viewAllPostsButton
            objectName: "viewAllPostsButton"
            Layout.preferredHeight: 44
            Layout.alignment: Qt.AlignVCenter
            hoverEnabled: true
            onClicked: news.viewMoreClicked()

            contentItem: RowLayout {
                spacing: 8

                Text {
                    text: qsTr("View all posts")
                    color: "#EBECED"
                    font.pixelSize: 16
                    font.weight: 600
                    Layout.leftMargin: 6
                    Layout.alignment: Qt.AlignLeft
                }

                Text {
                    objectName: "viewAllChevron"
                    text: "\uf054"
                    color: "#EBECED"
                    font.family: main.fontAwesome
                    font.pixelSize: Math.max(16 * resizeAspectRatio, 12)
                    Layout.rightMargin: 6
                    Layout.topMargin: 3
                    Layout.alignment: Qt.AlignRight
                }
            }

            background: Rectangle {
                radius: 6
                color: viewAllPostsButton.hovered ? "#191D24" : "transparent"
            }

            HoverHandler {
                cursorShape: Qt.PointingHandCursor
            }
        }
    }

    RowLayout {
        visible: !news.isErrorMode
        spacing: 10
        Layout.preferredWidth: news.width
        Layout.fillHeight: true

        ListView {
            id: carousel
            objectName: "newsCarousel"
            orientation: ListView.Horizontal
            clip: true
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.topMargin: 20 * resizeAspectRatio
            spacing: 20 * resizeAspectRatio
            cacheBuffer: 10000
            model: news.newsData
            ScrollBar.horizontal: ScrollBar {
                policy: ScrollBar.AlwaysOff
            }

            delegate: Rectangle {
                id: card
                required property var modelData

                objectName: "newsCard"
                width: news.itemDelegateWidth
                height: news.itemDelegateHeight
                color: "#111317"
                radius: 6

                Rectangle {
                    id: content
                    color: "transparent"
                    anchors.fill: parent
                    anchors.leftMargin: 15 * resizeAspectRatio
                    anchors.topMargin: 15 * resizeAspectRatio
                    anchors.bottomMargin: 15 * resizeAspectRatio
                    anchors.rightMargin: 10 * resizeAspectRatio

                    MouseArea {
                        objectName: "newsCardArea"
                        anchors.fill: parent
                        onClicked: news.openPost(card.modelData)

                        HoverHandler {
                            id: mouse
                            acceptedDevices: PointerDevice.Mouse
                            cursorShape: Qt.PointingHandCursor
                        }
                    }

                    ColumnLayout {
                        id: columnroot
                        spacing: 0

                        Image {
                            objectName: "newsImage"
                            Layout.preferredWidth: 250 * resizeAspectRatio
                            Layout.preferredHeight: 144 * resizeAspectRatio
                            asynchronous: true
                            source: news.pictureSource(card.modelData)
                            Component.onCompleted: sourceSize.width = 279 * resizeAspectRatio
                            // Once failed, the card keeps the default: no retry.
                            onStatusChanged: {
                                if (status === Image.Error)
                                    source = news.defaultPicture
                            }

                            MouseArea {
                                objectName: "mouseAreaImage"
                                anchors.fill: parent
                                hoverEnabled: true
                            }
                        }

                        Text {
                            objectName: "newsItemTitle"
                            text: card.modelData.title === undefined || card.modelData.title === null
                                  ? "" : String(card.modelData.title)
                            textFormat: Text.PlainText
                            color: "#F5F5F6"
                            font.pixelSize: 18
                            font.weight: 600
                            wrapMode: Text.WordWrap
                            elide: Text.ElideRight
                            Layout.preferredWidth: 0.9 * content.width * resizeAspectRatio
                            Layout.preferredHeight: 50 * resizeAspectRatio
                            Layout.topMargin: 20 * resizeAspectRatio
                            Layout.alignment: Qt.AlignVCenter
                        }

                        Text {
                            objectName: "newsItemExcerpt"
                            text: card.modelData.excerpt === undefined || card.modelData.excerpt === null
                                  || card.modelData.excerpt === "" ? qsTr("Check it out!") : String(card.modelData.excerpt)
                            textFormat: Text.PlainText
                            color: "#C6C8CB"
                            font.pixelSize: 12
                            font.weight: 400
                            wrapMode: Text.WordWrap
                            elide: Text.ElideRight
                            Layout.preferredWidth: 0.9 * content.width
                            Layout.preferredHeight: 0.1 * content.height
                            Layout.minimumHeight: 60 * resizeAspectRatio
                            Layout.topMargin: 5
                            Layout.alignment: Qt.AlignTop
                        }
                    }
                }
            }
        }
    }

    RowLayout {
        Layout.preferredHeight: 30
        Layout.alignment: Qt.AlignTop

        Text {
            id: previousArrow
            objectName: "newsPreviousArrow"
            enabled: carousel.contentX > 0
            text: "\uf177"
            color: enabled ? "#EBECED" : "#242933"
            font.family: main.fontAwesome
            font.pixelSize: Math.max(16 * resizeAspectRatio, 14)

            MouseArea {
                anchors.fill: parent
                enabled: previousArrow.enabled
                cursorShape: Qt.PointingHandCursor
                onClicked: carousel.contentX = Math.max(0, carousel.contentX - news.itemDelegateWidth)
            }
        }

        Item {
            Layout.fillWidth: true
        }

        Text {
            id: nextArrow
            objectName: "newsNextArrow"
            enabled: carousel.contentX < carousel.contentWidth - carousel.width
            text: "\uf178"
            color: enabled ? "#EBECED" : "#242933"
            font.family: main.fontAwesome
            font.pixelSize: Math.max(16 * resizeAspectRatio, 14)

            MouseArea {
                anchors.fill: parent
                enabled: nextArrow.enabled
                cursorShape: Qt.PointingHandCursor
                onClicked: carousel.contentX = Math.min(carousel.contentX + news.itemDelegateWidth,
                                                        carousel.contentWidth - carousel.width)
            }
        }
    }

    Error {
        Layout.preferredWidth: news.width
        Layout.preferredHeight: news.height
        Layout.alignment: Qt.AlignCenter
        visible: news.isErrorMode
    }
}
