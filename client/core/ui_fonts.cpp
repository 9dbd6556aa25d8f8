#include "client/core/ui_fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>

namespace corvane {

namespace {

// A face of the QML module's own resources: registering it again and
// dropping it makes Qt resolve its fonts anew (it keeps what it resolved per
// family and size, substitutes included, until the font database changes).
constexpr auto kRefreshFace = ":/qt/qml/corvane/content/fonts/Ubuntu-Light.ttf";

QString& applied_face() {
    static QString face;
    return face;
}

// A text that names no family asks for the application's font, whose family
// is often a generic alias ("Sans Serif") that only fontconfig resolves. A
// substitution on the alias takes its place outright, and every such text
// would draw in the CJK face, its wide punctuation included ("game’ s");
// on the face the alias resolves to, a substitution only fills in glyphs the
// face lacks. So the application's font names that face.
void settle_application_font() {
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) {
        return;
    }
    QFont font = QGuiApplication::font();
    const QString face = QFontInfo(font).family();
    if (face.isEmpty() || face == font.family()) {
        return;
    }
    font.setFamily(face);
    QGuiApplication::setFont(font);
}

}  // namespace

QStringList interface_text_families() {
    QStringList families{QStringLiteral("Ubuntu"),
                         QStringLiteral("Ubuntu Light"),
                         QStringLiteral("Organetto Light Ext"),
                         QStringLiteral("Organetto Regular Ext"),
                         QStringLiteral("Organetto-RegularExt"),
                         QStringLiteral("Organetto Bold Ext"),
                         QStringLiteral("Organetto UltraBold Ext"),
                         QStringLiteral("Inter"),
                         QStringLiteral("Courier New")};
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr) {
        const QString fallback = QGuiApplication::font().family();
        if (!fallback.isEmpty() && !families.contains(fallback)) {
            families.append(fallback);
        }
    }
    return families;
}

QString cjk_face_for(const QString& locale) {
    if (locale == QLatin1String("zh_TW")) {
        return QStringLiteral("Noto Sans CJK TC");
    }
    if (locale == QLatin1String("ko_KR")) {
        return QStringLiteral("Noto Sans CJK KR");
    }
    return QStringLiteral("Noto Sans CJK SC");
}

void apply_ui_language_fonts(const QString& locale) {
    const QString face = cjk_face_for(locale);
    QString& applied = applied_face();
    if (face == applied) {
        return;
    }
    const bool laid_out_before = !applied.isEmpty();
    if (!laid_out_before) {
        settle_application_font();
    }
    applied = face;
    for (const QString& family : interface_text_families()) {
        QFont::removeSubstitutions(family);
        QFont::insertSubstitution(family, face);
    }
    if (laid_out_before) {
        const int handle = QFontDatabase::addApplicationFont(QString::fromLatin1(kRefreshFace));
        if (handle >= 0) {
            QFontDatabase::removeApplicationFont(handle);
        }
    }
}

}  // namespace corvane
