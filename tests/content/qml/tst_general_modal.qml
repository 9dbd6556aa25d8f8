import QtQuick
import QtQuick.Controls
import QtTest
import corvane 1.0

// The picture card: required texts, sizes at both factors, one signal per
// click without closing, the secondary colour following its property.
HarnessTestCase {
    id: test
    name: "GeneralModalComponent"

    HarnessMain {
        id: main
    }

    property int actions: 0
    property int closes: 0

    Component {
        id: cardComponent
        GeneralModalComponent {
            image: "pageHeros/1440x810/Library.png"
            mainText: "Tutorial finished"
            secondaryText: "You are ready to optimize your first game."
            secondaryColor: "#878D97"
            buttonText: "Let's go"
            onButtonAction: test.actions += 1
            onCloseAction: test.closes += 1
        }
    }

    function init() {
        actions = 0
        closes = 0
        main.resizeAspectRatio = 1
    }

    function openCard() {
        const card = createTemporaryObject(cardComponent, main.contentItem, { x: 40, y: 40 })
        card.open()
        tryCompare(card, "opened", true)
        return card
    }

    // The engine refuses a card without one of its five texts.
    function test_missingRequiredPropertyFailsCreation() {
        const component = Qt.createComponent(
            "qrc:/qt/qml/corvane/content/components/GeneralModalComponent/GeneralModalComponent.qml")
        compare(component.status, Component.Ready)
        ignoreWarning(/Required property buttonText was not initialized/)
        ignoreWarning("QQmlComponent: Component destroyed while completion pending")
        const card = component.createObject(main.contentItem, {
            image: "pageHeros/1440x810/Library.png", mainText: "Tutorial finished", secondaryText: "Ready.",
            secondaryColor: "red" })
        compare(card, null)
        component.destroy()
        wait(0)
    }

    function test_sizes_data() {
        return [
            { tag: "factor 1", factor: 1, width: 371, height: 450, picture: 250 },
            { tag: "factor 0.75", factor: 0.75, width: 278.25, height: 337.5, picture: 187.5 }
        ]
    }

    function test_sizes(row) {
        main.resizeAspectRatio = row.factor
        const card = openCard()
        compare(card.width, row.width)
        compare(card.height, row.height)
        const picture = findChild(card.background, "picture")
        compare(picture.height, row.picture)
        compare(picture.status, Image.Ready)
        compare(picture.fillMode, Image.PreserveAspectCrop)
        compare(findChild(card.background, "title").font.pixelSize, 20)
        const cross = findChild(card.contentItem, "closeCross")
        compare(cross.width, 40)
        compare(cross.height, 40)
    }

    function test_clicksEmitOnceAndLeaveItOpen() {
        const card = openCard()
        mouseClick(findChild(card.background, "buttonFinishTutorial"))
        compare(actions, 1)
        mouseClick(findChild(card.contentItem, "closeCross"))
        compare(closes, 1)
        verify(card.opened)
        compare(actions, 1)
    }

    function test_secondaryColourFollows() {
        const card = openCard()
        const secondary = findChild(card.background, "secondaryText")
        compare(secondary.color, Qt.color("#878D97"))
        card.secondaryColor = "#22EBA3"
        compare(secondary.color, Qt.color("#22EBA3"))
    }
}
