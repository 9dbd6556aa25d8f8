#pragma once
// Which characters of a text a font draws as the missing glyph (a box), with
// Qt's font fallback as the program gets it: per-script faces, substitutes
// and fontconfig's fallbacks. GUI thread.

#include <QFont>
#include <QString>

namespace corvane::testing {

// The characters of `text` without a glyph, each once; empty when every
// character draws. Line breaks and tabs count as blanks.
QString missing_glyphs(const QFont& font, const QString& text);

// The family of the face that draws `character` within `text`, or empty.
QString face_drawing(const QFont& font, const QString& text, QChar character);

}  // namespace corvane::testing
