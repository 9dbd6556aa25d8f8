// The game page's connection list follows reported interfaces and their
// switches, under QAbstractItemModelTester.

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include "client/core/make_shared_qobject.h"
#include "client/network/game_page_network_interfaces_model.h"
#include "client/network/network_interfaces_model.h"
#include "tests/client/network/network_test_support.h"

using namespace corvane;
using namespace std::chrono_literals;

namespace {

const auto* const kEnv = ::testing::AddGlobalTestEnvironment(new QtCoreEnvironment);

std::shared_ptr<NetworkInterface> iface(int id, const char* name, bool on) {
    auto record = make_shared_qobject<NetworkInterface>();
    record->id = id;
    record->index = id;
    record->name = name;
    record->useInMultiInternet = on;
    return record;
}

class GamePageModelTest : public ::testing::Test {
protected:
    QStringList names() const {
        QStringList list;
        for (int r = 0; r < model.rowCount(); ++r) {
            list << model.data(model.index(r), GamePageNetworkInterfacesModel::ConnectionNameRole).toString();
        }
        return list;
    }
    // Runs the deferred deletions of released interfaces.
    void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    NetworkInterfacesModel source;
    GamePageNetworkInterfacesModel model{&source};
    QAbstractItemModelTester tester{&model, QAbstractItemModelTester::FailureReportingMode::Fatal};
};

TEST_F(GamePageModelTest, StartsWithAllOnly) {
    EXPECT_EQ(names(), QStringList{"All"});
    EXPECT_FALSE(model.data(model.index(0), Qt::DisplayRole).isValid());
    EXPECT_EQ(model.roleNames(), (QHash<int, QByteArray>{{Qt::UserRole + 1, "connectionName"}}));
    EXPECT_EQ(model.at(-1), nullptr);
    EXPECT_EQ(model.at(1), nullptr);
    ASSERT_NE(model.at(0), nullptr);
    EXPECT_EQ(std::get<GamePageNetworkInterfacesModel::SpecialRow>(*model.at(0)), 0);
}

TEST_F(GamePageModelTest, RowsFollowTheSwitches) {
    auto a = iface(3, "Ethernet", true);
    auto b = iface(4, "Wi-Fi", false);
    emit source.interfaceFound(a);
    emit source.interfaceFound(b);
    EXPECT_EQ(names(), (QStringList{"All", "Ethernet"}));
    b->setUseInMultiInternet(true);
    EXPECT_EQ(names(), (QStringList{"All", "Ethernet", "Wi-Fi"}));
    emit b->useInMultiInternetChanged(true);  // once more: still one row
    EXPECT_EQ(model.rowCount(), 3);
    a->setUseInMultiInternet(false);
    EXPECT_EQ(names(), (QStringList{"All", "Wi-Fi"}));
}

TEST_F(GamePageModelTest, RediscoveryRebindsRowsAndDroppedInterfacesAreSwept) {
    auto a = iface(3, "Ethernet", true);
    auto b = iface(4, "Wi-Fi", true);
    emit source.interfaceFound(a);
    emit source.interfaceFound(b);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    auto a2 = iface(3, "Ethernet 2", true);
    emit source.interfaceFound(a2);
    EXPECT_EQ(inserted.count(), 0);
    a.reset();
    settle();
    EXPECT_EQ(names(), (QStringList{"All", "Ethernet 2", "Wi-Fi"}));
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    a2.reset();
    b.reset();
    settle();
    EXPECT_EQ(names(), QStringList{"All"});
    EXPECT_EQ(removed.count(), 2);
}

}  // namespace
