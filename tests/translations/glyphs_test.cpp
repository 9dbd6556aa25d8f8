// Every character of every translation, and of the texts the pages show in a
// fixed language, draws with a real glyph in each of the interface's text
// faces once the program has set up the fonts for that language; Chinese and
// Korean draw in the language's own design.

#include <QDirIterator>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QTest>
#include <QXmlStreamReader>

#include "client/core/ui_fonts.h"
#include "glyph_probe.h"

namespace {

const QStringList kLocales{"en_US", "pt_BR", "es_ES", "ru_RU", "zh_CN", "zh_TW", "vi_VN", "de_DE", "ko_KR", "ar_SA"};

// Every translation text of a catalogue, plural forms included.
QStringList translations_of(const QString& locale) {
    QFile file(QStringLiteral(CORVANE_TRANSLATIONS_DIR "/corvane_%1.ts").arg(locale));
    if (!file.open(QIODevice::ReadOnly)) {
        qFatal("cannot read %s", qPrintable(file.fileName()));
    }
    QStringList texts;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        if (xml.name() == QLatin1String("translation") || xml.name() == QLatin1String("numerusform")) {
            const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            if (!text.trimmed().isEmpty()) {
                texts.append(text);
            }
        }
    }
    if (xml.hasError()) {
        qFatal("%s: %s", qPrintable(file.fileName()), qPrintable(xml.errorString()));
    }
    return texts;
}

// String literals of the module's sources outside the catalogues that hold
// more than ASCII: the language picker's names, the banners' texts per
// language, place names.
QStringList fixed_texts() {
    static const QRegularExpression literal(QStringLiteral("\"((?:[^\"\\\\]|\\\\.)*)\""));
    QStringList texts;
    QDirIterator it(QStringLiteral(CORVANE_CONTENT_DIR), {QStringLiteral("*.qml"), QStringLiteral("*.js")},
                    QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (!file.open(QIODevice::ReadOnly)) {
            continue;
        }
        const QString source = QString::fromUtf8(file.readAll());
        for (auto m = literal.globalMatch(source); m.hasNext();) {
            const QString text = m.next().captured(1);
            const bool ascii = std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
            if (!ascii) {
                texts.append(text);
            }
        }
    }
    return texts;
}

}  // namespace

class GlyphsTest : public QObject {
    Q_OBJECT

    // The text faces Main.qml loads, by the family names the pages use.
    QStringList faces_;

private slots:
    void initTestCase() {
        for (const char* file : {"Ubuntu-Regular.ttf", "Ubuntu-Light.ttf", "Organetto-LightExt.ttf",
                                 "Organetto-RegularExt.ttf", "Organetto-BoldExt.ttf", "Organetto-UltraBoldExt.ttf"}) {
            const int id = QFontDatabase::addApplicationFont(QStringLiteral(":/qt/qml/corvane/content/fonts/") +
                                                             QLatin1String(file));
            QVERIFY2(id >= 0, file);
            for (const QString& family : QFontDatabase::applicationFontFamilies(id)) {
                if (!faces_.contains(family)) {
                    faces_.append(family);
                }
            }
        }
        QVERIFY(faces_.contains(QStringLiteral("Ubuntu")));
        for (const QString& face : faces_) {
            QVERIFY2(corvane::interface_text_families().contains(face), qPrintable(face));
        }
        // Texts with no family of their own use the application's font.
        faces_.append(QGuiApplication::font().family());
    }

    void everyCharacterHasAGlyph_data() {
        QTest::addColumn<QString>("locale");
        for (const QString& locale : kLocales) {
            QTest::newRow(qPrintable(locale)) << locale;
        }
    }

    void everyCharacterHasAGlyph() {
        QFETCH(QString, locale);
        corvane::apply_ui_language_fonts(locale);
        const QStringList texts = translations_of(locale) + fixed_texts();
        QStringList failures;
        for (const QString& face : std::as_const(faces_)) {
            QFont font(face);
            font.setPixelSize(16);
            for (const QString& text : texts) {
                const QString missing = corvane::testing::missing_glyphs(font, text);
                if (!missing.isEmpty()) {
                    failures.append(QStringLiteral("%1: no glyph for \"%2\" in \"%3\"").arg(face, missing, text));
                }
            }
        }
        QVERIFY2(failures.isEmpty(), qPrintable(failures.mid(0, 20).join(QLatin1Char('\n'))));
    }

    // Switched in this order, each language after another one, as a user
    // switches them in the running program.
    void chineseAndKoreanDrawInTheLanguagesDesign_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("face");
        QTest::newRow("zh_CN") << "zh_CN" << "Noto Sans CJK SC";
        QTest::newRow("zh_TW") << "zh_TW" << "Noto Sans CJK TC";
        QTest::newRow("ko_KR") << "ko_KR" << "Noto Sans CJK KR";
        QTest::newRow("ru_RU") << "ru_RU" << "Noto Sans CJK SC";
        QTest::newRow("zh_TW again") << "zh_TW" << "Noto Sans CJK TC";
    }

    void chineseAndKoreanDrawInTheLanguagesDesign() {
        QFETCH(QString, locale);
        QFETCH(QString, face);
        corvane::apply_ui_language_fonts(locale);
        const QString text = QStringLiteral("Corvane 繁體中文 한국어");
        for (const QString& family : {QStringLiteral("Ubuntu"), QStringLiteral("Organetto Bold Ext")}) {
            QFont font(family);
            font.setPixelSize(14);
            QCOMPARE(corvane::testing::face_drawing(font, text, QChar(0x7e41)), face);  // 繁
            QCOMPARE(corvane::testing::face_drawing(font, text, QChar(0xd55c)), face);  // 한
            QCOMPARE(corvane::testing::face_drawing(font, text, QLatin1Char('C')), family);
        }
    }

    // Punctuation shared by every script, the typographic apostrophe above
    // all, draws in the text's own face in a Latin or Cyrillic language, not
    // as a wide glyph of the CJK face that stands in for missing glyphs; a
    // text that names no family draws in the application's default face.
    void sharedPunctuationDrawsInTheTextsFace_data() {
        QTest::addColumn<QString>("locale");
        for (const char* locale : {"en_US", "ru_RU", "vi_VN", "de_DE"}) {
            QTest::newRow(locale) << QString::fromLatin1(locale);
        }
    }

    void sharedPunctuationDrawsInTheTextsFace() {
        QFETCH(QString, locale);
        corvane::apply_ui_language_fonts(locale);
        const QString text = QStringLiteral("Verify the game\u2019s latency \u201cnow\u201d \u2013 \u2026");
        QList<QFont> fonts;
        for (const QString& face : std::as_const(faces_)) {
            fonts.append(QFont(face));
        }
        fonts.append(QFont());  // as a text without a family asks for it
        for (QFont font : std::as_const(fonts)) {
            font.setPixelSize(14);
            for (const QChar c : {QChar(0x2019), QChar(0x201c), QChar(0x2013), QChar(0x2026), QChar(u'V')}) {
                const QString drawn = corvane::testing::face_drawing(font, text, c);
                QVERIFY2(!drawn.contains(QLatin1String("CJK"), Qt::CaseInsensitive),
                         qPrintable(QStringLiteral("U+%1 in '%2' draws in %3")
                                        .arg(c.unicode(), 4, 16, QLatin1Char('0'))
                                        .arg(font.family(), drawn)));
            }
        }
    }
};

QTEST_MAIN(GlyphsTest)
#include "glyphs_test.moc"
