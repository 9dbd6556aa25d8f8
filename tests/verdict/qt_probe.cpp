// A Qt Test binary of the project's whose run verdicts_test.py picks by
// CORVANE_VERDICT_PROBE: "mixed" (a function skips, another fails),
// "skipped" (every function skips), "skipped-start" (initTestCase skips),
// "exit" (a function skips, then the process ends with 1 before Qt Test's
// summary); unset, every function passes.

#include <QtTest>

#include <unistd.h>

#include "tests/verdict/qt_test_verdict.h"

class QtVerdictProbe : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        if (mode_ == "skipped-start") QSKIP("the probe skips from its start");
    }
    void first() {
        if (!mode_.isEmpty()) QSKIP("the probe's first function skips");
    }
    void second_data() {
        QTest::addColumn<int>("row");
        QTest::newRow("one") << 1;
        QTest::newRow("two") << 2;
    }
    void second() {
        QFETCH(int, row);
        if (mode_ == "skipped") QSKIP("the probe's second function skips");
        if (mode_ == "exit") ::_exit(1);
        if (mode_ == "mixed" && row == 2) QFAIL("the probe's second function fails");
    }

private:
    const QString mode_ = qEnvironmentVariable("CORVANE_VERDICT_PROBE");
};

int main(int argc, char** argv) {
    QtVerdictProbe probe;
    return corvane_tests::exec_qt_test(&probe, argc, argv);
}

#include "qt_probe.moc"
