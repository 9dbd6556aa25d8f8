// The apps list as the games library drives it, with 1,500 apps (the size of
// the initial-data benchmark's catalog): filling AppsModel under an
// AppsFilterModel sorted by name, ten filter keystrokes, the first-letter
// index and the home page's newest-first model, each against a
// QStandardItemModel of the same rows under a plain QSortFilterProxyModel.
// And GameRequestModel's per-packet slot against an empty slot with the same
// arguments, both reached through a queued connection as from the diversion
// thread. Goal: the apps list's cases within 1.5x of their baselines, the
// per-packet slot within 2x of its empty slot; the end of the output says
// PASS or MISS for each.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <random>

#include <boost/asio/ip/address.hpp>

#include "bench/run_recorder.h"
#include "client/models/apps_filter_model.h"
#include "client/models/apps_model.h"
#include "client/models/game_request_model.h"
#include "tests/client/models/models_fixture.h"

using namespace corvane;

namespace {

constexpr int kApps = 1500;
const char* const kKeystrokes[] = {"s", "st", "sta", "star", "st", "s", "", "r", "ra", "rac"};

std::vector<models_test::AppSpec> make_specs() {
    static const char* const kWords[] = {"Star", "Racing", "Arena", "Legends", "Tactics", "Quest", "Zero",
                                         "Battle", "Kingdom", "Drift", "Apex", "Nova", "Rogue", "Sky"};
    std::mt19937 rng(7);
    std::vector<models_test::AppSpec> specs;
    for (int i = 1; i <= kApps; ++i) {
        models_test::AppSpec spec{static_cast<std::uint32_t>(i), {}};
        spec.name = QStringLiteral("%1 %2 %3")
                        .arg(QString::fromLatin1(kWords[rng() % 14]), QString::fromLatin1(kWords[rng() % 14]))
                        .arg(i);
        spec.tags = QString::fromLatin1(kWords[rng() % 14]).toLower();
        spec.category = i % 3 == 0 ? QStringLiteral("Game") : QStringLiteral("Browser");
        spec.enabled = i % 50 == 0;
        // Creation times over about three years, in no order.
        spec.created_at = 1'600'000'000 + static_cast<std::int64_t>(rng() % 100'000'000);
        specs.push_back(spec);
    }
    return specs;
}

models_test::Fixture& fixture() {
    static models_test::Fixture f;
    static const bool loaded = (f.load(make_specs()), true);
    (void)loaded;
    return f;
}

// The same rows in a standard model: name and tags as roles.
void fill_standard(QStandardItemModel& model) {
    model.clear();
    for (const auto& entry : fixture().registry->apps) {
        auto* item = new QStandardItem;
        item->setData(entry.second->name, AppsModel::Name);
        item->setData(entry.second->tag, AppsModel::Tags);
        model.appendRow(item);
    }
}

void BM_SetApps(benchmark::State& state) {
    AppsModel model;
    AppsFilterModel proxy;
    for (auto _ : state) {
        model.setApps(fixture().registry.get());
        benchmark::DoNotOptimize(proxy.rowCount());
    }
}
BENCHMARK(BM_SetApps)->Unit(benchmark::kMillisecond);

// The home page's latest-games model: a new filter model over the loaded
// apps, newest first, as QML sets it up (the sort role, then the order).
void BM_NewestFirst(benchmark::State& state) {
    AppsModel model;
    model.setApps(fixture().registry.get());
    for (auto _ : state) {
        AppsFilterModel proxy;
        proxy.setSortRole(AppsModel::CreatedAt);
        proxy.setSortAscending(false);
        benchmark::DoNotOptimize(proxy.index(0, 0));
    }
}
BENCHMARK(BM_NewestFirst)->Unit(benchmark::kMillisecond);

// The same rows in a standard model under a plain proxy sorted on the
// creation time's number.
void BM_NewestFirst_Baseline(benchmark::State& state) {
    QStandardItemModel model;
    for (const auto& entry : fixture().registry->apps) {
        auto* item = new QStandardItem;
        item->setData(entry.second->created_at(), AppsModel::CreatedAt);
        model.appendRow(item);
    }
    for (auto _ : state) {
        QSortFilterProxyModel proxy;
        proxy.setSourceModel(&model);
        proxy.setSortRole(AppsModel::CreatedAt);
        proxy.sort(0, Qt::DescendingOrder);
        benchmark::DoNotOptimize(proxy.index(0, 0));
    }
}
BENCHMARK(BM_NewestFirst_Baseline)->Unit(benchmark::kMillisecond);

void BM_SetApps_Baseline(benchmark::State& state) {
    QStandardItemModel model;
    QSortFilterProxyModel proxy;
    proxy.setSourceModel(&model);
    proxy.setSortRole(AppsModel::Name);
    proxy.setSortLocaleAware(true);
    proxy.sort(0);
    for (auto _ : state) {
        fill_standard(model);
        benchmark::DoNotOptimize(proxy.rowCount());
    }
}
BENCHMARK(BM_SetApps_Baseline)->Unit(benchmark::kMillisecond);

void BM_Keystrokes(benchmark::State& state) {
    AppsModel model;
    model.setApps(fixture().registry.get());
    AppsFilterModel proxy;
    for (auto _ : state) {
        for (const char* text : kKeystrokes) {
            proxy.setFilter(QString::fromLatin1(text));
            benchmark::DoNotOptimize(proxy.rowCount());
        }
    }
}
BENCHMARK(BM_Keystrokes)->Unit(benchmark::kMillisecond);

void BM_Keystrokes_Baseline(benchmark::State& state) {
    QStandardItemModel model;
    fill_standard(model);
    QSortFilterProxyModel proxy;
    proxy.setSourceModel(&model);
    proxy.setSortRole(AppsModel::Name);
    proxy.setFilterRole(AppsModel::Name);
    proxy.setFilterCaseSensitivity(Qt::CaseInsensitive);
    proxy.setSortLocaleAware(true);
    proxy.sort(0);
    for (auto _ : state) {
        for (const char* text : kKeystrokes) {
            proxy.setFilterFixedString(QString::fromLatin1(text));
            benchmark::DoNotOptimize(proxy.rowCount());
        }
    }
}
BENCHMARK(BM_Keystrokes_Baseline)->Unit(benchmark::kMillisecond);

void BM_AlphabeticalIndex(benchmark::State& state) {
    AppsModel model;
    model.setApps(fixture().registry.get());
    AppsFilterModel proxy;
    for (auto _ : state) {
        proxy.updateAlphabeticalIndexes();
        benchmark::DoNotOptimize(proxy.getAlphabeticalIndex(QLatin1Char('S')));
    }
}
BENCHMARK(BM_AlphabeticalIndex)->Unit(benchmark::kMicrosecond);

// The plain proxy's way to the same answer: read the accepted names, sort
// them and note each first letter.
void BM_AlphabeticalIndex_Baseline(benchmark::State& state) {
    QStandardItemModel model;
    fill_standard(model);
    QSortFilterProxyModel proxy;
    proxy.setSourceModel(&model);
    for (auto _ : state) {
        QStringList names;
        for (int row = 0; row < proxy.rowCount(); ++row) {
            names << proxy.index(row, 0).data(AppsModel::Name).toString();
        }
        std::sort(names.begin(), names.end());
        QHash<QChar, int> index;
        for (int j = 0; j < names.size(); ++j) {
            if (!names[j].isEmpty() && !index.contains(names[j].front().toUpper())) {
                index.insert(names[j].front().toUpper(), j);
            }
        }
        benchmark::DoNotOptimize(index.value(QLatin1Char('S')));
    }
}
BENCHMARK(BM_AlphabeticalIndex_Baseline)->Unit(benchmark::kMicrosecond);

class PacketSource : public QObject {
    Q_OBJECT
signals:
    void packet(corvane::ProxyConn conn, std::shared_ptr<corvane::ProxyConnOwner> owner, int size);
};

class EmptySlot : public QObject {
    Q_OBJECT
public slots:
    void onPacket(corvane::ProxyConn, std::shared_ptr<corvane::ProxyConnOwner>, int) {}
};

constexpr int kPackets = 1000;

template <typename Receiver, typename Slot>
void run_packets(benchmark::State& state, Receiver& receiver, Slot slot) {
    PacketSource source;
    QObject::connect(&source, &PacketSource::packet, &receiver, slot, Qt::QueuedConnection);
    const ProxyConn conn(17, 5000, 3074, boost::asio::ip::make_address("10.0.0.2"),
                         boost::asio::ip::make_address("198.51.100.7"));
    const auto owner = std::make_shared<ProxyConnOwner>(ProxyConnOwner{41, L"game.exe", {}});
    for (auto _ : state) {
        for (int i = 0; i < kPackets; ++i) {
            emit source.packet(conn, owner, 100);
        }
        QCoreApplication::processEvents();
    }
    state.SetItemsProcessed(state.iterations() * kPackets);
}

void BM_RequestPacket(benchmark::State& state) {
    GameRequestModel model;
    model.enabled = true;
    run_packets(state, model, &GameRequestModel::onOutboundPacket);
}
BENCHMARK(BM_RequestPacket)->Unit(benchmark::kMicrosecond);

void BM_RequestPacket_Baseline(benchmark::State& state) {
    EmptySlot slot;
    run_packets(state, slot, &EmptySlot::onPacket);
}
BENCHMARK(BM_RequestPacket_Baseline)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    fixture();
    benchmark::Initialize(&argc, argv);
    bench::RunRecorder recorder;
    benchmark::RunSpecifiedBenchmarks(&recorder);
    benchmark::Shutdown();
    bool all_met = true;
    for (const auto& [name, limit] : {std::pair{"BM_SetApps", 1.5}, std::pair{"BM_Keystrokes", 1.5},
                                      std::pair{"BM_AlphabeticalIndex", 1.5}, std::pair{"BM_NewestFirst", 1.5},
                                      std::pair{"BM_RequestPacket", 2.0}}) {
        const double ratio = recorder.ratio(name, std::string(name) + "_Baseline");
        if (ratio == 0) continue;  // filtered out
        const bool met = ratio <= limit;
        all_met = all_met && met;
        std::printf("goal: %s within %.1fx its baseline: %.2fx %s\n", name, limit, ratio, met ? "PASS" : "MISS");
    }
    std::printf("goal %s\n", all_met ? "PASS" : "MISS");
    return 0;
}

#include "models_bench.moc"
