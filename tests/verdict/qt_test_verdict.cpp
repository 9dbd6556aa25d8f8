#include "tests/verdict/qt_test_verdict.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

namespace corvane_tests {
namespace {

// Qt Test says which functions skipped only in its logs: the run writes one
// more, a JUnit file, beside the log its command line asks for. Qt Test
// writes its usual log only while no "-o name,format" is given, so that one
// is asked for too, as "-o" without a format and the format options would
// have it.
QStringList with_record(int argc, char** argv, const QString& record) {
    static const QStringList formats{"txt", "csv", "xml", "lightxml", "junitxml", "xunitxml", "teamcity", "tap"};
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    QString format = QStringLiteral("txt");
    for (const QString& argument : arguments) {
        if (argument.startsWith('-') && formats.contains(argument.mid(1))) format = argument.mid(1);
    }
    bool logged = false;
    for (qsizetype i = 1; i + 1 < arguments.size(); ++i) {
        if (arguments[i] != QLatin1String("-o")) continue;
        logged = true;
        ++i;
        if (!arguments[i].contains(',')) arguments[i] += ',' + format;
    }
    if (!logged) arguments << QStringLiteral("-o") << QStringLiteral("-,") + format;
    arguments << QStringLiteral("-o") << record + QStringLiteral(",junitxml");
    return arguments;
}

// From the JUnit file: did anything fail, did the whole run skip?
struct Record {
    bool read = false;
    bool failed = false;
    bool skipped_whole = false;
};

Record read_record(const QString& path) {
    QFile file(path);
    Record record;
    if (!file.open(QIODevice::ReadOnly)) return record;
    QXmlStreamReader xml(&file);
    QString function;
    bool init_skipped = false;
    int functions = 0, skipped = 0;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        const auto element = xml.name();
        if (element == QLatin1String("testcase")) {
            // A data-driven function has a case per row.
            function = xml.attributes().value(QLatin1String("name")).toString();
            if (function != QLatin1String("initTestCase") && function != QLatin1String("cleanupTestCase")) ++functions;
        } else if (element == QLatin1String("skipped")) {
            if (function == QLatin1String("initTestCase")) {
                init_skipped = true;
            } else if (function != QLatin1String("cleanupTestCase")) {
                ++skipped;
            }
        } else if (element == QLatin1String("failure") || element == QLatin1String("error")) {
            record.failed = true;
        }
    }
    record.read = !xml.hasError();
    // A skipped initTestCase runs no function.
    record.skipped_whole = init_skipped || (functions > 0 && skipped == functions);
    return record;
}

}  // namespace

int exec_qt_test(QObject* test, int argc, char** argv) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("record.xml"));
    const int status = QTest::qExec(test, with_record(argc, argv, path));
    if (status == kSkippedWhole) return 1;
    const Record record = read_record(path);
    if (status == 0 && record.read && !record.failed && record.skipped_whole) return kSkippedWhole;
    return status;
}

}  // namespace corvane_tests
