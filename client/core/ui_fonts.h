#pragma once
// The faces that draw what the interface's own text faces lack. The bundled
// faces cover Latin (Vietnamese included) and Cyrillic only; Chinese and
// Korean come from the system's Noto Sans CJK (Debian's fonts-noto-cjk), in
// the regional design of the interface language, so that zh_TW is not drawn
// with simplified glyph forms; Arabic from the system's DejaVu Sans through
// fontconfig. GUI thread only.

#include <QString>
#include <QStringList>

namespace corvane {

// The families the interface's texts name (and the application's default
// family): the ones that get the CJK face as their substitute.
QStringList interface_text_families();

// The CJK face for a locale code ("zh_TW" -> "Noto Sans CJK TC"); languages
// without their own take the simplified Chinese design, which also holds
// Hangul and kana.
QString cjk_face_for(const QString& locale);

// Makes every interface text family fall back to the locale's CJK face. When
// the face changes after text was laid out, Qt's resolved fonts are dropped so
// that text laid out from now on uses the new face.
void apply_ui_language_fonts(const QString& locale);

}  // namespace corvane
