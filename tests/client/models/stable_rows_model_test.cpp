// The rows that keep their places: over a filtered list, each filter step
// ends with the same rows as the filter's in the same order, told as rows
// added or taken away at the end and one change in place; bursts are told
// once, by themselves after the event or at once on flush(); changes of
// data, a reset and the source's end reach the view.

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTest>

#include <memory>

#include "client/models/stable_rows_model.h"

using corvane::StableRowsModel;

namespace {

std::unique_ptr<QStandardItemModel> servers(int count) {
    auto model = std::make_unique<QStandardItemModel>();
    for (int i = 0; i < count; ++i) {
        model->appendRow(new QStandardItem(QStringLiteral("server %1").arg(i)));
    }
    return model;
}

QStringList names(const QAbstractItemModel& model) {
    QStringList out;
    for (int row = 0; row < model.rowCount(); ++row) {
        out << model.index(row, 0).data().toString();
    }
    return out;
}

}  // namespace

class StableRowsModelTest : public QObject {
    Q_OBJECT

private slots:
    void followsTheFilterFromTheEnd_data() {
        QTest::addColumn<QStringList>("filters");
        QTest::newRow("narrowed key by key and back") << QStringList{"1", "11", "1", ""};
        QTest::newRow("to nothing and back") << QStringList{"none", ""};
        QTest::newRow("to one row") << QStringList{"9", "99", "9", ""};
        QTest::newRow("from nothing") << QStringList{"none", "5", ""};
    }

    void followsTheFilterFromTheEnd() {
        QFETCH(QStringList, filters);
        auto source = servers(120);
        QSortFilterProxyModel proxy;
        proxy.setSourceModel(source.get());
        StableRowsModel rows;
        rows.setSource(&proxy);
        QAbstractItemModelTester tester(&rows, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(names(rows), names(proxy));

        for (const QString& filter : filters) {
            QSignalSpy removed(&rows, &QAbstractItemModel::rowsRemoved);
            QSignalSpy inserted(&rows, &QAbstractItemModel::rowsInserted);
            QSignalSpy changed(&rows, &QAbstractItemModel::dataChanged);
            const int before = rows.rowCount();
            proxy.setFilterFixedString(filter);
            rows.flush();
            const int now = proxy.rowCount();
            QCOMPARE(names(rows), names(proxy));
            // The rows that stay in place are changed, never remade.
            if (now < before) {
                QCOMPARE(removed.size(), 1);
                QCOMPARE(removed.first().at(1).toInt(), now);
                QCOMPARE(removed.first().at(2).toInt(), before - 1);
            } else {
                QCOMPARE(removed.size(), 0);
            }
            if (now > before) {
                QCOMPARE(inserted.size(), 1);
                QCOMPARE(inserted.first().at(1).toInt(), before);
                QCOMPARE(inserted.first().at(2).toInt(), now - 1);
            } else {
                QCOMPARE(inserted.size(), 0);
            }
            QVERIFY2(changed.size() <= 1, qPrintable(filter));
        }
    }

    // A burst of the source's changes without a flush: the view hears of
    // it once, after the event in which it happened.
    void aBurstIsToldOnceByItself() {
        auto source = servers(60);
        QSortFilterProxyModel proxy;
        proxy.setSourceModel(source.get());
        StableRowsModel rows;
        rows.setSource(&proxy);
        QSignalSpy removed(&rows, &QAbstractItemModel::rowsRemoved);
        QSignalSpy changed(&rows, &QAbstractItemModel::dataChanged);
        proxy.setFilterFixedString(QStringLiteral("2"));
        proxy.setFilterFixedString(QStringLiteral("22"));
        QCOMPARE(rows.rowCount(), 60);
        QTRY_COMPARE(rows.rowCount(), proxy.rowCount());
        QCOMPARE(names(rows), names(proxy));
        QCOMPARE(removed.size(), 1);
        QCOMPARE(changed.size(), 1);
        // Nothing is pending any more: a flush tells nothing.
        rows.flush();
        QCOMPARE(removed.size(), 1);
        QCOMPARE(changed.size(), 1);
    }

    void dataChangesAndWritesPassThrough() {
        auto source = servers(10);
        QSortFilterProxyModel proxy;
        proxy.setSourceModel(source.get());
        proxy.setFilterFixedString(QStringLiteral("server"));
        StableRowsModel rows;
        rows.setSource(&proxy);
        QSignalSpy changed(&rows, &QAbstractItemModel::dataChanged);
        source->item(3)->setText(QStringLiteral("server three"));
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.first().at(0).toModelIndex().row(), 3);
        QVERIFY(rows.setData(rows.index(4), QStringLiteral("server four"), Qt::EditRole));
        QCOMPARE(source->item(4)->text(), QStringLiteral("server four"));
        QVERIFY(!rows.setData(rows.index(4).siblingAtRow(40), QStringLiteral("x"), Qt::EditRole));
        QCOMPARE(rows.roleNames(), proxy.roleNames());
    }

    void resetAndTheSourcesEnd() {
        auto first = servers(10);
        auto second = servers(25);
        auto proxy = std::make_unique<QSortFilterProxyModel>();
        proxy->setSourceModel(first.get());
        StableRowsModel rows;
        rows.setSource(proxy.get());
        QAbstractItemModelTester tester(&rows, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy reset(&rows, &QAbstractItemModel::modelReset);
        proxy->setSourceModel(second.get());
        QCOMPARE(reset.size(), 1);
        QCOMPARE(names(rows), names(*proxy));
        proxy.reset();
        QCOMPARE(rows.rowCount(), 0);
        QVERIFY(!rows.index(0).isValid());
        rows.flush();
        QCOMPARE(rows.rowCount(), 0);
    }
};

QTEST_GUILESS_MAIN(StableRowsModelTest)
#include "stable_rows_model_test.moc"
