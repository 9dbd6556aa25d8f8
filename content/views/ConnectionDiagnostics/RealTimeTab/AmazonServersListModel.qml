import QtQuick

// The ten cloud regions that real-time monitoring can watch on its cloud
// card: display texts, the flag's country code and the one address probed
// for the region (an address inside the region's published range; every
// address is distinct). The rows never change at run time.
ListModel {
    id: amazonServersListModel
    objectName: "AmazonServersListModel"

    // The row whose probe address is exactly `endpoint`, or undefined.
    function find(endpoint) {
        for (let i = 0; i < count; ++i) {
            const row = get(i)
            if (row.AWSEndpoint === endpoint)
                return row
        }
        return undefined
    }

    ListElement {
        name: qsTr("US West")
        flag: "US"
        AWSServer: qsTr("N. California / us-west-1")
        AWSEndpoint: "13.52.0.10"
        continent: qsTr("NA")
    }
    ListElement {
        name: qsTr("US East")
        flag: "US"
        AWSServer: qsTr("N. Virginia / us-east-1")
        AWSEndpoint: "3.80.0.10"
        continent: qsTr("NA")
    }
    ListElement {
        name: qsTr("Europe West")
        flag: "IE"
        AWSServer: qsTr("Ireland / eu-west-1")
        AWSEndpoint: "3.248.0.10"
        continent: qsTr("EU")
    }
    ListElement {
        name: qsTr("Europe Central")
        flag: "DE"
        AWSServer: qsTr("Frankfurt / eu-central-1")
        AWSEndpoint: "3.120.0.10"
        continent: qsTr("EU")
    }
    ListElement {
        name: qsTr("Asia Pacific NE")
        flag: "JP"
        AWSServer: qsTr("Tokyo / ap-northeast-1")
        AWSEndpoint: "3.112.0.10"
        continent: qsTr("AS")
    }
    ListElement {
        name: qsTr("South America")
        flag: "BR"
        AWSServer: "São Paulo / sa-east-1"
        AWSEndpoint: "18.228.0.10"
        continent: qsTr("SA")
    }
    ListElement {
        name: qsTr("Africa")
        flag: "ZA"
        AWSServer: qsTr("Cape Town / af-south-1")
        AWSEndpoint: "13.244.0.10"
        continent: qsTr("AF")
    }
    ListElement {
        name: qsTr("Middle East")
        flag: "BH"
        AWSServer: qsTr("Bahrain / me-south-1")
        AWSEndpoint: "15.185.0.10"
        continent: qsTr("ME")
    }
    ListElement {
        name: qsTr("Asia Pacific S")
        flag: "IN"
        AWSServer: qsTr("Mumbai / ap-south-1")
        AWSEndpoint: "13.232.0.10"
        continent: qsTr("AS")
    }
    ListElement {
        name: qsTr("Asia Pacific SE")
        flag: "AU"
        AWSServer: qsTr("Sydney / ap-southeast-2")
        AWSEndpoint: "3.24.0.10"
        continent: qsTr("AS")
    }
}
