/*
 * Lays text out with QTextLayout and inspects the glyph runs, each carrying the face that font
 * fallback picked. Both public functions go through runs_of, so they judge what layout really
 * chose, not the requested font alone.
 */
#include "glyph_probe.h"

#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>

namespace corvane::testing {

namespace {

QList<QGlyphRun> runs_of(const QFont& font, const QString& text) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    return layout.glyphRuns();
}

bool drawn(const QFont& font, const QString& text) {
    for (const QGlyphRun& run : runs_of(font, text)) {
        // Glyph index 0 is a font's missing-glyph box.
        if (run.glyphIndexes().contains(0)) {
            return false;
        }
    }
    return true;
}

}  // namespace

QString missing_glyphs(const QFont& font, const QString& text) {
    QString line = text;
    line.replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\t'), QLatin1Char(' '));
    line.replace(QChar(QChar::LineSeparator), QLatin1Char(' '));
    line.replace(QChar(QChar::ParagraphSeparator), QLatin1Char(' '));
    if (drawn(font, line)) {
        return {};
    }
    QString missing;
    for (int i = 0; i < line.size(); ++i) {
        // A surrogate pair is probed as one character, since neither half draws alone; a high
        // surrogate ending the text has width 1.
        const int width = line.at(i).isHighSurrogate() && i + 1 < line.size() ? 2 : 1;
        const QString character = line.mid(i, width);
        if (!drawn(font, character) && !missing.contains(character)) {
            missing += character;
        }
        i += width - 1;
    }
    // Shaping can fail on a whole cluster only: name the text then.
    return missing.isEmpty() ? line : missing;
}

QString face_drawing(const QFont& font, const QString& text, QChar character) {
    for (const QGlyphRun& run : runs_of(font, text)) {
        const QRawFont raw = run.rawFont();
        if (!raw.supportsCharacter(character)) {
            continue;
        }
        const QList<quint32> glyphs = raw.glyphIndexesForString(QString(character));
        // A face may support the character without having drawn it here, so its glyph must also
        // occur in this run.
        if (!glyphs.isEmpty() && run.glyphIndexes().contains(glyphs.first())) {
            return raw.familyName();
        }
    }
    return {};
}

}  // namespace corvane::testing
