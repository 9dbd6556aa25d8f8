#pragma once
// The window the real-time tab needs around it, as the analyzer page and the
// main window give it: the main window's properties the tab reads, its
// monitored servers and the logs popup's loader. Shared by the benches that
// put the tab on screen.

#include <QByteArray>
#include <QString>

namespace corvane::bench {

// `internet` and `gateway` are the hosts of the first two cards; `height` the
// window's height. The tab is reachable as the window's `tab`.
inline QByteArray real_time_tab_scene(const QString& internet, const QString& gateway, int height) {
    return QStringLiteral(R"(
        import QtQuick
        import QtQuick.Window
        import corvane 1.0
        Window {
            id: main
            width: 1440
            height: %3
            visible: true
            color: "#0B0C0F"
            property real resizeAspectRatio: 1
            property string fontAwesome: "sans-serif"
            property bool overlay: false
            function showToast() {}
            readonly property int awsServerIndex: 2
            readonly property int customServerIndex: 3
            property var serverData: [
                { serverName: "Internet", color: "#EB229B", server: "%1", pingMethod: "ICMP", visible: true },
                { serverName: "Gateway", color: "#22EBDF", server: "%2", pingMethod: "ICMP", visible: true },
                { serverName: "Amazon AWS", color: "#9F22EB", server: "amazonaws", pingMethod: "ICMP", visible: true }
            ]
            property alias amazonServersListModel: regions
            function findServer(host) {
                if (host === DiagnosticsController.awsEndpoint)
                    host = "amazonaws"
                return serverData.find(entry => entry.server === host)
            }
            AmazonServersListModel { id: regions }
            Item { id: navbarLoader; height: 0 }
            Loader { id: logsPopup; active: false }
            property alias tab: tab
            RealTimeMonitoringTab {
                id: tab
                x: 36
                width: parent.width - 72
                spacing: 24
            }
        }
    )")
        .arg(internet, gateway, QString::number(height))
        .toUtf8();
}

}  // namespace corvane::bench
