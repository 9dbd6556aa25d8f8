// The game request table, fed from another thread as the packet diversion
// feeds it; the process picker over real processes; the question dialog
// through the application's dialog bridge.

#include <QAbstractItemModelTester>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

#include <boost/asio/ip/address.hpp>

#include <thread>

#include <unistd.h>

#include "client/app/error_interface.h"
#include "client/log/log.h"
#include "client/models/game_request_model.h"
#include "client/models/message_dialog.h"
#include "client/models/process_picker_model.h"
#include "tests/client/apps/apps_test_support.h"

using namespace corvane;

namespace {

ProxyConn flow(std::uint16_t sourcePort, const char* destination = "198.51.100.7") {
    return ProxyConn(17, sourcePort, 3074, boost::asio::ip::make_address("10.0.0.2"),
                     boost::asio::ip::make_address(destination));
}

std::shared_ptr<ProxyConnOwner> owner(std::uint32_t pid, const wchar_t* name) {
    return std::make_shared<ProxyConnOwner>(ProxyConnOwner{pid, name, {}});
}

// Emits packets from whatever thread calls send(), like the diversion thread.
class PacketSource : public QObject {
    Q_OBJECT
public:
    void send(const std::vector<std::tuple<bool, ProxyConn, std::shared_ptr<ProxyConnOwner>, int>>& packets) {
        for (const auto& [out, conn, who, size] : packets) {
            if (out) {
                emit outbound_packet_intercepted(conn, who, size);
            } else {
                emit inbound_packet_intercepted(conn, who, size);
            }
        }
    }
signals:
    void outbound_packet_intercepted(corvane::ProxyConn conn, std::shared_ptr<corvane::ProxyConnOwner> owner, int size);
    void inbound_packet_intercepted(corvane::ProxyConn conn, std::shared_ptr<corvane::ProxyConnOwner> owner, int size);
};

}  // namespace

class RequestsTest : public QObject {
    Q_OBJECT

private slots:
    void init() { log = apps_test::LogCapture::install(); }
    void cleanup() { Log::reset_for_tests(); }

    void packetsFromTheDiversionThread() {
        GameRequestModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
        PacketSource source;
        connect(&source, &PacketSource::outbound_packet_intercepted, &model, &GameRequestModel::onOutboundPacket);
        connect(&source, &PacketSource::inbound_packet_intercepted, &model, &GameRequestModel::onInboundPacket);

        // The packets come from a plain thread, as from the diversion's own.
        const auto send = [&](std::vector<std::tuple<bool, ProxyConn, std::shared_ptr<ProxyConnOwner>, int>> packets) {
            std::thread([&source, packets] { source.send(packets); }).join();
            QCoreApplication::processEvents();  // the queued slots
        };

        send({{true, flow(5000), owner(41, L"game.exe"), 100}});
        QCOMPARE(model.rowCount(), 0);
        QVERIFY(log->contains("4:[GameRequest] not enabled"));

        model.enabled = true;
        send({{true, flow(5000), owner(41, L"game.exe"), 100},
              {false, flow(5000), owner(99, L"other.exe"), 60},  // a later owner does not count
              {true, flow(5001), owner(41, L"game.exe"), 20},
              {true, flow(5000), owner(41, L"game.exe"), 7}});

        QCOMPARE(model.rowCount(), 2);
        QCOMPARE(model.columnCount(), 4);
        const GameRequestStats* first = model.statsAt(0);
        QVERIFY(first != nullptr);
        QCOMPARE(first->pid, 41u);
        QCOMPARE(first->packetsSent, 2u);
        QCOMPARE(first->bytesSent, 107u);
        QCOMPARE(first->packetsReceived, 1u);
        QCOMPARE(first->bytesReceived, 60u);
        QCOMPARE(model.index(0, 0).data().toString(), QString("game.exe"));
        QCOMPARE(model.index(1, 0).data().toString(), QString("game.exe"));
        QCOMPARE(model.index(0, 2).data().toULongLong(), 2ULL);
        QCOMPARE(model.index(0, 3).data().toULongLong(), 1ULL);
        QCOMPARE(model.index(1, 0).data(Qt::DecorationRole).toString(), QString("image://processicon/41/game.exe"));
        QVERIFY(QRegularExpression("^\\d{4}-\\d\\d-\\d\\d  \\d\\d:\\d\\d:\\d\\d\\.\\d{3}$")
                    .match(model.index(0, 1).data().toString())
                    .hasMatch());
        QVERIFY(model.statsAt(2) == nullptr);
        const ProxyConn* conn = nullptr;
        QVERIFY(model.statsAt(1, &conn) != nullptr);
        QCOMPARE(conn->src_port, 5001);

        QCOMPARE(int(model.flags(model.index(0, 0))), 176);
        QCOMPARE(int(model.flags(model.index(0, 1))), 128);
        const QStringList headers{"Process", "Detected", "Packets sent", "Packets received"};
        for (int section = 0; section < 4; ++section) {
            QCOMPARE(model.headerData(section, Qt::Horizontal).toString(), headers[section]);
        }
        QVERIFY(!model.headerData(0, Qt::Vertical).isValid());
        QVERIFY(!model.headerData(0, Qt::Horizontal, Qt::ToolTipRole).isValid());

        // Checking.
        QSignalSpy count(&model, &GameRequestModel::numCheckedItemsChanged);
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        QVERIFY(model.setData(model.index(0, 0), 2, Qt::CheckStateRole));
        QVERIFY(model.setData(model.index(0, 0), true, Qt::CheckStateRole));  // already
        QVERIFY(model.setData(model.index(1, 0), 2, Qt::CheckStateRole));
        QCOMPARE(changed.count(), 2);
        QCOMPARE(model.numCheckedItems(), 2);
        QCOMPARE(model.index(0, 3).data(Qt::CheckStateRole).toInt(), 2);
        QVERIFY(!model.setData(model.index(0, 1), 2, Qt::CheckStateRole));
        QVERIFY(!model.setData(model.index(0, 0), 2, Qt::DisplayRole));

        model.clear();
        QCOMPARE(model.rowCount(), 0);
        QCOMPARE(model.numCheckedItems(), 0);
        QCOMPARE(count.last().at(0).toInt(), 0);
        QCOMPARE(model.enabled, true);
    }

    void processPickerRowsPerExecutable() {
        ProcessPickerModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
        QProcess child;
        child.start(QStringLiteral("/bin/sleep"), {QStringLiteral("30")});
        QVERIFY(child.waitForStarted());
        const auto pid = static_cast<std::uint32_t>(child.processId());

        model.addProcess(pid, L"/opt/games/Arena/arena");
        model.addProcess(static_cast<std::uint32_t>(getpid()), L"/opt/games/Arena/arena");  // same executable
        model.addProcess(pid, L"/opt/games/arena/arena");  // other letter case: another row
        QCOMPARE(model.rowCount(), 2);
        const QModelIndex first = model.index(0, 0);
        QCOMPARE(first.data(ProcessPickerModel::Process).toString(), QString("sleep"));
        // No product name: the process name twice.
        QCOMPARE(first.data(Qt::DisplayRole).toString(), QString("sleep (sleep)"));
        QCOMPARE(first.data(Qt::DecorationRole).toString(), QString("image://icon//opt/games/Arena/arena"));
        QCOMPARE(first.data(ProcessPickerModel::ExePath).toString(), QString("/opt/games/Arena/arena"));
        QCOMPARE(first.data(Qt::CheckStateRole).toBool(), false);

        QSignalSpy selected(&model, &ProcessPickerModel::numSelectedProcessesChanged);
        QVERIFY(!model.setData(first, true, Qt::DisplayRole));
        QVERIFY(model.setData(first, true, Qt::CheckStateRole));
        QVERIFY(model.setData(first, true, Qt::CheckStateRole));
        QVERIFY(model.setData(model.index(1, 0), true, Qt::CheckStateRole));
        QCOMPARE(selected.count(), 2);
        QCOMPARE(model.numSelected(), 2u);
        model.clear();
        QCOMPARE(model.rowCount(), 0);
        QCOMPARE(model.numSelected(), 0u);
        model.addProcess(pid, L"/opt/games/Arena/arena");  // known paths went with clear
        QCOMPARE(model.rowCount(), 1);
        child.kill();
        child.waitForFinished();
    }

    void questionAnswers_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("Yes") << "left" << QStringList{"accepted", "dismissed"};
        QTest::newRow("No") << "right" << QStringList{"rejected", "dismissed"};
        QTest::newRow("closed") << "close" << QStringList{"rejected", "dismissed"};
    }
    void questionAnswers() {
        QFETCH(QString, action);
        QFETCH(QStringList, expected);
        ErrorInterface* bridge = ErrorInterface::instance();
        QSignalSpy shown(bridge, &ErrorInterface::displayDialog);
        MessageDialog* dialog = MessageDialog::question("Quit", "Really quit?", "");
        QCOMPARE(dialog->message(), QString("Really quit?\n\n"));
        QVERIFY(log->contains("3:Question: [Quit] Really quit?"));
        QStringList events;
        record(dialog, events);
        QPointer<MessageDialog> alive(dialog);
        dialog->show();
        dialog->show();  // once
        QCOMPARE(shown.count(), 1);
        if (action == "left") bridge->leftButtonClicked();
        if (action == "right") bridge->rightButtonClicked();
        bridge->dismissed();
        QCOMPARE(events, expected);
        QTRY_VERIFY(alive.isNull());
    }

    void aFullQueueIsANo() {
        ErrorInterface* bridge = ErrorInterface::instance();
        // One shown, five waiting: the next is refused.
        std::vector<DialogCallback*> held;
        for (std::size_t i = 0; i <= ErrorInterface::kMaxQueuedDialogs; ++i) {
            held.push_back(bridge->showDialog("t", "m", 1));
        }
        MessageDialog* dialog = MessageDialog::question("Restart", "Restart the adapters?", "It takes a while.");
        QStringList events;
        record(dialog, events);
        QPointer<MessageDialog> alive(dialog);
        dialog->show();
        QTRY_COMPARE(events, (QStringList{"rejected", "dismissed"}));
        QTRY_VERIFY(alive.isNull());
        for (std::size_t i = 0; i < held.size(); ++i) bridge->dismissed();
    }

private:
    static void record(MessageDialog* dialog, QStringList& events) {
        connect(dialog, &MessageDialog::accepted, [&events] { events << "accepted"; });
        connect(dialog, &MessageDialog::rejected, [&events] { events << "rejected"; });
        connect(dialog, &MessageDialog::dismissed, [&events] { events << "dismissed"; });
    }

    std::shared_ptr<apps_test::LogCapture> log;
};

QTEST_GUILESS_MAIN(RequestsTest)
#include "requests_test.moc"
