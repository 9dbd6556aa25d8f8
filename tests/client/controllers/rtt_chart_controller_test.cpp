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

#include <memory>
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

    void withoutSamplesTheWindowEndsAtTheEpochUntilTheFirstSample() {
        RttChartController controller;
        RTT_SamplesGenerator generator;
        QLineSeries line;
        controller.addSeries(&line, &generator);
        QCOMPARE(controller.xAxisMax(), dt(0));
        QCOMPARE(controller.xAxisMin(), dt(-60000));
        QCOMPARE(controller.yAxisMax(), 1.0);
        add(generator, kBase, 0);
        QTRY_COMPARE(controller.xAxisMax(), dt(kBase));
        QCOMPARE(controller.xAxisMin(), dt(kBase - 60000));
        QCOMPARE(line.count(), 1);
        QCOMPARE(controller.yAxisMax(), 1.0);  // all values 0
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
        RTT_SamplesGenerator none;
        QLineSeries other;
        empty.addSeries(&other, &none);
        empty.scrollRight(123456);
        QCOMPARE(empty.xAxisMax(), dt(123456));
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

private:
    std::shared_ptr<Lines> lines_;
};

QTEST_MAIN(RttChartControllerTest)
#include "rtt_chart_controller_test.moc"
