// The RTT chart controller with real Qt Charts series and real RTT series
// generators: what the series show, how the x window follows, holds and
// scrolls, the y axis, thinning, and what removing and destroying series
// does. Samples come with chosen times, and from a second thread.

#include <QAreaSeries>
#include <QLineSeries>
#include <QPieSeries>
#include <QScatterSeries>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>
#include <thread>

#include "client/controllers/rtt_chart_controller.h"
#include "client/log/log.h"
#include "client/routes/rtt_samples.h"

using namespace corvane;

namespace {

// Every log line as "<level> <text>".
class Lines : public Log::Writer {
public:
    void write(int level, const std::string& message) override { lines.push_back(std::to_string(level) + " " + message); }
    bool contains(const std::string& line) const { return std::find(lines.begin(), lines.end(), line) != lines.end(); }
    std::vector<std::string> lines;
};

// A whole second, a multiple of 9 ms, a little before now.
constexpr qint64 kBase = 1'765'000'008'000;  // ms since the epoch

time_point at(std::int64_t ms) {
    return time_point(RttTicks(ms * 10'000));
}

void add(RTT_SamplesGenerator& generator, std::int64_t ms, std::uint16_t value) {
    std::optional<time_point> time = at(ms);
    generator.samples.addSample(value, time);
}

QDateTime dt(std::int64_t ms) {
    return QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC);
}

// A refill done the long way: every stored sample walked, oldest first, for
// the controller's current window.
QList<QPointF> walkedPoints(const RTT_SamplesGenerator& generator, const RttChartController& controller) {
    const std::int64_t lower = controller.xAxisMin().toMSecsSinceEpoch() * 10'000 - 100'000'000;
    const std::int64_t upper = controller.xAxisMax().toMSecsSinceEpoch() * 10'000 + 10'000;
    const double window = controller.visibleDatapoints() * 60.0;
    const double step = window / 400.0;
    QList<QPointF> points;
    generator.samples.forEachSample([&](const RTT_Sample& sample) {
        const std::int64_t ticks = sample.time.time_since_epoch().count();
        if (ticks > upper) return false;
        if (ticks < lower) return true;
        const double ms = static_cast<double>(ticks / 10'000);
        if (window > 400.0 && std::ceil(std::fmod(ms, step)) != 0) return true;
        points.append(QPointF(ms, sample.value));
        return true;
    });
    return points;
}

}  // namespace

class RttChartControllerTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        Log::create();
        lines_ = std::make_shared<Lines>();
        Log::instance()->add_writer(lines_);
    }

    void refusedSeries() {
        RttChartController controller;
        RTT_SamplesGenerator generator;
        add(generator, kBase, 10);
        controller.addSeries(nullptr, &generator);
        QVERIFY(lines_->contains("0 Invalid series"));
        QPieSeries pie;
        controller.addSeries(&pie, &generator);
        QVERIFY(lines_->contains("0 Unsupported series type: only line/area supported"));
        QLineSeries line;
        line.append(1, 2);
        controller.addSeries(&line, nullptr);
        QVERIFY(lines_->contains("0 Invalid generator"));
        QCOMPARE(line.count(), 0);
        QCOMPARE(controller.seriesCount(), 0);
    }

    void lineScatterAndAreaAreFilled() {
        RttChartController controller;
        RTT_SamplesGenerator generator;
        add(generator, kBase - 2000, 20);
        add(generator, kBase - 1000, 30);
        add(generator, kBase, 25);
        QLineSeries line;
        QScatterSeries scatter;
        QLineSeries upper;
        QAreaSeries area(&upper);
        line.setName(QStringLiteral("bridge"));
        controller.addSeries(&line, &generator);
        controller.addSeries(&scatter, &generator);
        controller.addSeries(&area, &generator);
        QVERIFY(lines_->contains("4 Add series: bridge"));
        const QList<QPointF> expected{{double(kBase - 2000), 20}, {double(kBase - 1000), 30}, {double(kBase), 25}};
        QCOMPARE(line.points(), expected);
        QCOMPARE(scatter.points(), expected);
        QCOMPARE(upper.points(), expected);
        QCOMPARE(controller.xAxisMax(), dt(kBase));
        QCOMPARE(controller.xAxisMin(), dt(kBase - 60000));
        QCOMPARE(controller.yAxisMax(), 31.0);
        QCOMPARE(controller.yAxisMin(), 0.0);
    }

    // Before the first sample the window ends at the present, for every
    // window length, not at the epoch; the first sample then takes over.
    void withoutSamplesTheWindowEndsNowUntilTheFirstSample() {
        RttChartController controller;
        qint64 now = kBase - 7250;
        controller.setClock([&now] { return now; });
        RTT_SamplesGenerator generator;
        QLineSeries line;
        controller.addSeries(&line, &generator);
        QCOMPARE(controller.xAxisMax(), dt(now));
        QCOMPARE(controller.xAxisMin(), dt(now - 60000));
        QCOMPARE(controller.yAxisMax(), 1.0);
        now += 90000;
        controller.setVisibleDatapoints(5);
        QCOMPARE(controller.xAxisMax(), dt(now));
        QCOMPARE(controller.xAxisMin(), dt(now - 300000));
        controller.setVisibleDatapoints(1);
        add(generator, kBase, 0);
        QTRY_COMPARE(controller.xAxisMax(), dt(kBase));
        QCOMPARE(controller.xAxisMin(), dt(kBase - 60000));
        QCOMPARE(line.count(), 1);
        QCOMPARE(controller.yAxisMax(), 1.0);  // all values 0
        // With a sample the clock no longer places the window.
        now += 600000;
        controller.setVisibleDatapoints(1);
        QCOMPARE(controller.xAxisMax(), dt(kBase));
    }

    // The real clock, as the chart has it.
    void withoutSamplesTheWindowIsAroundTheWallClock() {
        RttChartController controller;
        RTT_SamplesGenerator generator;
        QLineSeries line;
        const qint64 before = QDateTime::currentMSecsSinceEpoch();
        controller.addSeries(&line, &generator);
        const qint64 after = QDateTime::currentMSecsSinceEpoch();
        QVERIFY(controller.xAxisMax().toMSecsSinceEpoch() >= before);
        QVERIFY(controller.xAxisMax().toMSecsSinceEpoch() <= after);
    }

    // Follow, hold and scroll away, as the window reacts to the next sample.
    void theWindowFollowsHoldsAndScrollsAway_data() {
        QTest::addColumn<bool>("autoscroll");
        QTest::addColumn<qint64>("scroll");
        QTest::addColumn<qint64>("expectedEnd");  // after the sample at kBase + 20000
        QTest::addColumn<int>("points");
        QTest::newRow("follows") << true << qint64(0) << kBase + 20000 << 3;
        QTest::newRow("held") << false << qint64(0) << kBase + 10000 << 2;
        QTest::newRow("scrolled away") << true << qint64(-30000) << kBase + 10000 - 30000 << 0;
        QTest::newRow("scrolled back to the newest") << true << qint64(60000) << kBase + 20000 << 3;
    }
    void theWindowFollowsHoldsAndScrollsAway() {
        QFETCH(bool, autoscroll);
        QFETCH(qint64, scroll);
        QFETCH(qint64, expectedEnd);
        QFETCH(int, points);
        RttChartController controller;
        RTT_SamplesGenerator generator;
        QLineSeries line;
        add(generator, kBase, 10);
        controller.addSeries(&line, &generator);
        add(generator, kBase + 10000, 12);
        QTRY_COMPARE(controller.xAxisMax(), dt(kBase + 10000));
        controller.setAutoscroll(autoscroll);
        if (scroll != 0) controller.scrollRight(scroll);
        add(generator, kBase + 20000, 14);
        QCoreApplication::processEvents();  // the queued sample
        QCOMPARE(line.count(), points);
        QCOMPARE(controller.xAxisMax(), dt(expectedEnd));
        QCOMPARE(controller.xAxisMin(), dt(expectedEnd - 60000));
    }

    void scrollingIsCappedAtTheNewestSample() {
        RttChartController controller;
        RTT_SamplesGenerator generator;
        QLineSeries line;
        add(generator, kBase, 10);
        controller.addSeries(&line, &generator);
        controller.scrollRight(-10000);
        QCOMPARE(controller.xAxisMax(), dt(kBase - 10000));
        QSignalSpy maxChanged(&controller, &RttChartController::xAxisMaxChanged);
        controller.scrollRight(60000);
        QCOMPARE(controller.xAxisMax(), dt(kBase));
        QCOMPARE(controller.xAxisMin(), dt(kBase - 60000));
        QCOMPARE(maxChanged.count(), 1);

        // Scrolled back by hand: the next sample moves the window again.
        add(generator, kBase + 5000, 11);
        QTRY_COMPARE(controller.xAxisMax(), dt(kBase + 5000));

        // With no samples any amount applies.
        RttChartController empty;
        empty.setClock([] { return kBase; });
        RTT_SamplesGenerator none;
        QLineSeries other;
        empty.addSeries(&other, &none);
        empty.scrollRight(123456);
        QCOMPARE(empty.xAxisMax(), dt(kBase + 123456));
    }

    void anOlderSampleRedrawsWithoutMovingTheWindow() {
        RttChartController controller;
        RTT_SamplesGenerator a, b;
        QLineSeries lineA, lineB;
        add(a, kBase, 10);
        controller.addSeries(&lineA, &a);
        controller.addSeries(&lineB, &b);
        add(b, kBase - 5000, 40);
        QTRY_COMPARE(lineB.count(), 1);
        QCOMPARE(controller.xAxisMax(), dt(kBase));
        QCOMPARE(controller.yAxisMax(), 41.0);
    }

    void hiddenSeries() {
        RttChartController controller;
        RTT_SamplesGenerator low, high;
        QLineSeries lowLine, highLine;
        add(low, kBase, 10);
        add(high, kBase, 50);
        controller.addSeries(&lowLine, &low);
        controller.addSeries(&highLine, &high);
        QCOMPARE(controller.yAxisMax(), 51.0);
        QSignalSpy yChanged(&controller, &RttChartController::yAxisMaxChanged);
        highLine.setVisible(false);
        QCOMPARE(controller.yAxisMax(), 11.0);
        QCOMPARE(yChanged.count(), 1);
        QCOMPARE(yChanged.at(0).at(0).toDouble(), 10.0);

        // The newest sample of all on a hidden series does not move the window.
        add(high, kBase + 30000, 60);
        QCoreApplication::processEvents();
        QCOMPARE(controller.xAxisMax(), dt(kBase));
        QCOMPARE(highLine.count(), 1);  // beyond the window's right end
        // The following flag stayed set: the next visible sample moves it.
        add(low, kBase + 40000, 12);
        QTRY_COMPARE(controller.xAxisMax(), dt(kBase + 40000));
    }

    void longWindowsAreThinned() {
        RttChartController controller;
        RTT_SamplesGenerator generator;
        QLineSeries line;
        for (std::int64_t ms = 0; ms < 360; ++ms) add(generator, kBase - 359 + ms, 5);
        controller.addSeries(&line, &generator);
        QCOMPARE(line.count(), 360);
        QSignalSpy changed(&controller, &RttChartController::visibleDatapointsChanged);
        controller.setVisibleDatapoints(5);
        QCOMPARE(controller.xAxisMax(), dt(kBase));
        QCOMPARE(controller.xAxisMin(), dt(kBase - 300000));
        QCOMPARE(line.count(), 360);  // 300 s: below the point budget
        controller.setVisibleDatapoints(15);
        QCOMPARE(line.count(), 40);  // multiples of 9 ms only
        for (const auto& p : line.points()) QCOMPARE(std::int64_t(p.x()) % 9, std::int64_t(0));
        controller.setVisibleDatapoints(30);
        QCOMPARE(line.count(), 40);
        QCOMPARE(changed.count(), 3);
    }

    void writingTheAxesFromOutside() {
        RttChartController controller;
        RTT_SamplesGenerator generator;
        QLineSeries line;
        add(generator, kBase - 30000, 10);
        add(generator, kBase, 10);
        controller.addSeries(&line, &generator);
        QCOMPARE(line.count(), 2);
        QSignalSpy maxChanged(&controller, &RttChartController::xAxisMaxChanged);
        QSignalSpy minChanged(&controller, &RttChartController::xAxisMinChanged);
        // The maximum is stored and signalled, not drawn.
        QVERIFY(controller.setProperty("xAxisMax", dt(kBase - 20000)));
        QCOMPARE(maxChanged.count(), 1);
        QCOMPARE(line.count(), 2);
        // The minimum redraws everything.
        QVERIFY(controller.setProperty("xAxisMin", dt(kBase - 25000)));
        QCOMPARE(minChanged.count(), 1);
        QCOMPARE(line.count(), 1);
    }

    void removedSeriesLeaveNewerEntriesAlone() {
        RttChartController controller;
        RTT_SamplesGenerator generator;
        auto removed = std::make_unique<QLineSeries>();
        auto removedGenerator = std::make_unique<RTT_SamplesGenerator>();
        add(generator, kBase, 10);
        controller.addSeries(removed.get(), removedGenerator.get());
        controller.setVisibleDatapoints(5);
        QSignalSpy changed(&controller, &RttChartController::visibleDatapointsChanged);
        controller.removeAllSeries();
        QCOMPARE(controller.seriesCount(), 0);
        QCOMPARE(controller.visibleDatapoints(), 1.0);
        QCOMPARE(changed.count(), 0);  // reset silently

        QLineSeries current;
        controller.addSeries(&current, &generator);  // at the same position
        removed.reset();
        removedGenerator.reset();
        add(generator, kBase + 1000, 20);
        QTRY_COMPARE(current.count(), 2);
        QCOMPARE(controller.yAxisMax(), 21.0);

        // A series destroyed while listed is skipped from then on.
        RTT_SamplesGenerator other;
        {
            QLineSeries gone;
            controller.addSeries(&gone, &other);
            add(other, kBase + 500, 90);
            QTRY_COMPARE(controller.yAxisMax(), 91.0);
        }
        add(other, kBase + 600, 95);
        QCoreApplication::processEvents();
        controller.setVisibleDatapoints(1);
        QCOMPARE(controller.yAxisMax(), 21.0);
    }

    void samplesFromAnotherThreadAndClearing() {
        RttChartController controller;
        RTT_SamplesGenerator generator;
        QLineSeries line;
        controller.addSeries(&line, &generator);
        std::thread producer([&generator] {
            for (int i = 0; i < 50; ++i) add(generator, kBase + i * 200, std::uint16_t(10 + i));
        });
        producer.join();
        QTRY_COMPARE(line.count(), 50);
        QCOMPARE(controller.xAxisMax(), dt(kBase + 49 * 200));
        QCOMPARE(controller.yAxisMax(), 60.0);
        std::thread clearer([&generator] { generator.samples.clear(); });
        clearer.join();
        QTRY_COMPARE(line.count(), 0);
        QCOMPARE(controller.yAxisMax(), 1.0);
    }

    // A redraw only reads what is new when the window moved forward; it must
    // still draw exactly what walking every sample draws. Two series over
    // more than two hours, so the oldest samples drop off: the first only
    // ever gets newer samples, one to three at a time; the second also gets
    // bursts out of order, older samples, repeated times and clears. Scrolls
    // both ways, window lengths up to longer than the hour kept, autoscroll
    // turned off and on; values rise and fall so the highest one leaves the
    // window now and then.
    void redrawsMatchAWalkOverEverySample() {
        RttChartController controller;
        RTT_SamplesGenerator generators[2];
        QLineSeries lines[2];
        for (int i = 0; i < 2; ++i) controller.addSeries(&lines[i], &generators[i]);
        // Every refill, also those in the middle of a batch of queued
        // samples, against the long walk at that moment.
        int wrong = 0;
        for (int i = 0; i < 2; ++i) {
            connect(&lines[i], &QXYSeries::pointsReplaced, this, [&, i] {
                wrong += lines[i].points() != walkedPoints(generators[i], controller) ? 1 : 0;
            });
        }
        std::mt19937 random(7);
        const std::int64_t steps[] = {250, 500, 750, 2250, 4500};
        const double minutes[] = {1, 5, 15, 30, 30, 90, 90};
        std::int64_t now = kBase;
        std::int64_t last[2] = {kBase, kBase};  // each series' newest sample
        for (int round = 0; round < 8000; ++round) {
            const int k = static_cast<int>(random() % 2);
            const bool messy = k == 1;
            auto value = [&] { return static_cast<std::uint16_t>(100 + 80 * std::sin(round / 150.0) + random() % 10); };
            const unsigned roll = random() % 1000;
            bool all = false;
            bool own = messy;  // redraws series k
            if (roll < 880) {
                std::vector<std::int64_t> burst(1 + random() % 3);
                for (auto& t : burst) t = now += steps[random() % 5];
                if (messy && random() % 200 == 0) std::shuffle(burst.begin(), burst.end(), random);
                for (const auto t : burst) add(generators[k], t, value());
                last[k] = now;
                own = true;
            } else if (roll < 885) {
                if (messy) add(generators[k], last[k] - 1 - static_cast<std::int64_t>(random() % 60000), value());
            } else if (roll < 890) {
                if (messy) add(generators[k], last[k], value());  // the same time again
            } else if (roll < 910) {
                if (messy) {
                    // Cleared and refilled before the controller hears of it.
                    add(generators[k], last[k] = now += 250, value());
                    generators[k].samples.clear();
                    for (int j = 0; j < 3; ++j) add(generators[k], last[k] = now += 250, value());
                }
            } else if (roll < 940) {
                controller.scrollRight(static_cast<qint64>(random() % 240001) - 120000);
                all = true;
            } else if (roll < 970) {
                controller.setVisibleDatapoints(minutes[random() % 7]);
                all = true;
            } else if (roll < 985) {
                controller.setAutoscroll(!controller.autoscroll());
                own = false;
            } else if (roll < 1000) {
                if (messy) generators[k].samples.clear();
            }
            if (roll >= 985 && roll < 988) {
                controller.setProperty("xAxisMin", dt(now - static_cast<std::int64_t>(random() % 600000)));
                all = true;
                own = false;
            }
            QCoreApplication::processEvents();
            // A sample or a clear redraws its own series only; the other
            // keeps what it drew last.
            for (int i = 0; i < 2; ++i) {
                if (all || (own && i == k)) {
                    QCOMPARE(lines[i].points(), walkedPoints(generators[i], controller));
                }
            }
            double highest = 0;
            for (const auto& line : lines)
                for (const auto& p : line.points()) highest = std::max(highest, p.y());
            QCOMPARE(controller.yAxisMax(), highest + 1);
            QCOMPARE(wrong, 0);
        }
        QVERIFY(now - kBase > 2 * 3600 * 1000);
    }

private:
    std::shared_ptr<Lines> lines_;
};

QTEST_MAIN(RttChartControllerTest)
#include "rtt_chart_controller_test.moc"
