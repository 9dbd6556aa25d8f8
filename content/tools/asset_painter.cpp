// Draws the module's placeholder pictures from one table and copies the
// country flags of the Debian flag set under the module's names.
//
//   asset_painter <table> <flag folder> <output folder>
//
// Table lines: "<path> <width>x<height> <motif>", '#' starts a comment.
// Motifs: game (a dark tile with a gamepad), ring (a thin grey ring with its
// top-right quarter in red), alert (a red ring around a red dot), hero (a dark banner with a dim coloured glow in
// the middle that fades into the page background), flag (a grey field
// crossed out, so that a missing flag is plain to see), greyring (a grey
// ring), glow (a red and violet light in the top-right corner), watermark (a
// faint ring and arrow), face_<mood>[_<state>]
// (a yellow face, mood bad, regular or great; state hover or selected
// changes its eyes or mouth, gray draws it grey), banner and banner_hover (a violet card
// background fading to the right), spark (a small green four-pointed star),
// badge (a rounded plate with a rim), gift (a wrapped box on a disc) and
// softglow (a soft round light on a transparent field).
// Flags: every two-letter "<cc>.png" of the flag folder becomes
// "assets/images/flags/<CC>.png"; a table entry for the same path wins.

#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRegularExpression>
#include <QTextStream>

#include <cmath>
#include <cstdio>
#include <map>
#include <set>

namespace {

int fail(const QString& message) {
    std::fprintf(stderr, "asset_painter: %s\n", qPrintable(message));
    return 1;
}

void draw_game(QPainter& p, const QSize& size) {
    const QRectF all(0, 0, size.width(), size.height());
    p.setPen(Qt::NoPen);
    p.setBrush(QColor("#191D24"));
    p.drawRoundedRect(all, size.width() * 0.18, size.height() * 0.18);
    const qreal w = size.width(), h = size.height();
    QPainterPath pad;
    pad.addRoundedRect(QRectF(w * 0.18, h * 0.34, w * 0.64, h * 0.34), h * 0.17, h * 0.17);
    p.setBrush(QColor("#878D97"));
    p.drawPath(pad);
    p.setBrush(QColor("#191D24"));
    p.drawRect(QRectF(w * 0.27, h * 0.48, w * 0.14, h * 0.06));
    p.drawRect(QRectF(w * 0.31, h * 0.44, w * 0.06, h * 0.14));
    p.drawEllipse(QPointF(w * 0.64, h * 0.46), w * 0.035, w * 0.035);
    p.drawEllipse(QPointF(w * 0.71, h * 0.54), w * 0.035, w * 0.035);
}

void draw_ring(QPainter& p, const QSize& size) {
    const qreal pen_width = size.width() * 0.08;
    const QRectF box(pen_width, pen_width, size.width() - 2 * pen_width, size.height() - 2 * pen_width);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor("#313741"), pen_width));
    p.drawEllipse(box);
    p.setPen(QPen(QColor("#EB4B4B"), pen_width, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(box, 90 * 16, -90 * 16);
}

void draw_alert(QPainter& p, const QSize& size) {
    const qreal pen_width = size.width() * 0.08;
    const QRectF box(pen_width, pen_width, size.width() - 2 * pen_width, size.height() - 2 * pen_width);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor("#EB4B4B"), pen_width));
    p.drawEllipse(box);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor("#EB4B4B"));
    p.drawEllipse(box.center(), box.width() * 0.18, box.height() * 0.18);
}

void draw_hero(QPainter& p, const QSize& size) {
    const QRectF all(0, 0, size.width(), size.height());
    p.fillRect(all, QColor("#0B0C0F"));
    QRadialGradient glow(all.center(), size.height() * 1.2);
    glow.setColorAt(0, QColor(0x40, 0x83, 0xFF, 90));
    glow.setColorAt(1, QColor(0x0B, 0x0C, 0x0F, 0));
    p.save();
    p.translate(all.center());
    p.scale(size.width() / qreal(size.height()) / 2, 1);
    p.translate(-all.center());
    p.fillRect(all, glow);
    p.restore();
}

void draw_flag(QPainter& p, const QSize& size) {
    const QRectF all(0, 0, size.width(), size.height());
    p.fillRect(all, QColor("#C8CCD2"));
    p.setPen(QPen(QColor("#6B7280"), 1));
    p.drawRect(all.adjusted(0.5, 0.5, -0.5, -0.5));
    p.setPen(QPen(QColor("#D03030"), 1.5));
    p.drawLine(QPointF(2, 2), QPointF(size.width() - 2, size.height() - 2));
    p.drawLine(QPointF(size.width() - 2, 2), QPointF(2, size.height() - 2));
}

void draw_grey_ring(QPainter& p, const QSize& size) {
    const qreal pen_width = size.width() * 0.08;
    const QRectF box(pen_width, pen_width, size.width() - 2 * pen_width, size.height() - 2 * pen_width);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor("#555C68"), pen_width));
    p.drawEllipse(box);
}

void draw_glow(QPainter& p, const QSize& size) {
    const QPointF centre(size.width() * 0.78, size.height() * 0.3);
    QRadialGradient glow(centre, size.width() * 0.7);
    glow.setColorAt(0, QColor(0xF5, 0x29, 0x29, 110));
    glow.setColorAt(0.5, QColor(0x40, 0x1F, 0x4A, 60));
    glow.setColorAt(1, QColor(0x11, 0x13, 0x17, 0));
    p.fillRect(QRectF(0, 0, size.width(), size.height()), glow);
}

// A ring and an arrow through it, at alpha 13 of 255 (about 5 %).
void draw_watermark(QPainter& p, const QSize& size) {
    const QColor faint(255, 255, 255, 13);
    const qreal w = size.width(), h = size.height();
    const qreal pen_width = w * 0.09;
    const QRectF ring(w * 0.1, h * 0.5 - w * 0.4, w * 0.8, w * 0.8);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(faint, pen_width));
    p.drawEllipse(ring);
    QPainterPath arrow;
    arrow.moveTo(w * 0.3, h * 0.62);
    arrow.lineTo(w * 0.5, h * 0.36);
    arrow.lineTo(w * 0.7, h * 0.62);
    p.setPen(QPen(faint, pen_width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(arrow);
}

// A face: "bad" frowns, "regular" has a straight mouth, "great" grins with
// star eyes; "hover" opens the mouth wider (or turns the stars red),
// "selected" gives it a green rim, "gray" draws it in greys (a rating not
// chosen).
void draw_face(QPainter& p, const QSize& size, const QString& mood, const QString& state) {
    const qreal w = size.width(), h = size.height();
    const QRectF all(w * 0.05, h * 0.05, w * 0.9, h * 0.9);
    const bool grey = state == QLatin1String("gray");
    p.setPen(state == QLatin1String("selected") ? QPen(QColor("#22EBA3"), w * 0.06) : Qt::NoPen);
    p.setBrush(QColor(grey ? "#5C626C" : "#FFCC33"));
    p.drawEllipse(all);
    const QColor ink(grey ? "#191D24" : "#5A3A12");
    p.setPen(Qt::NoPen);
    if (mood == QLatin1String("great")) {
        p.setBrush(state == QLatin1String("hover") ? QColor("#EC4046") : ink);
        for (const qreal x : {w * 0.35, w * 0.65}) {
            QPolygonF star;
            for (int i = 0; i < 10; ++i) {
                const qreal r = (i % 2 == 0 ? w * 0.11 : w * 0.045);
                const qreal a = M_PI / 2 + i * M_PI / 5;
                star << QPointF(x + r * std::cos(a), h * 0.4 - r * std::sin(a));
            }
            p.drawPolygon(star);
        }
    } else {
        p.setBrush(ink);
        p.drawEllipse(QPointF(w * 0.35, h * 0.4), w * 0.055, h * 0.07);
        p.drawEllipse(QPointF(w * 0.65, h * 0.4), w * 0.055, h * 0.07);
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(ink, w * 0.06, Qt::SolidLine, Qt::RoundCap));
    const bool wide = state == QLatin1String("hover");
    if (mood == QLatin1String("bad")) {
        p.drawArc(QRectF(w * 0.3, h * (wide ? 0.6 : 0.64), w * 0.4, h * 0.3), 20 * 16, 140 * 16);
    } else if (mood == QLatin1String("regular")) {
        p.drawLine(QPointF(w * 0.34, h * 0.68), QPointF(w * 0.66, h * (wide ? 0.64 : 0.68)));
    } else {
        p.setBrush(ink);
        p.drawChord(QRectF(w * 0.28, h * (wide ? 0.42 : 0.46), w * 0.44, h * 0.36), 180 * 16, 180 * 16);
    }
}

void draw_banner(QPainter& p, const QSize& size, bool hovered) {
    const QRectF all(0, 0, size.width(), size.height());
    QLinearGradient fade(all.topLeft(), all.topRight());
    fade.setColorAt(0, hovered ? QColor(0x6C, 0x5C, 0xE7, 150) : QColor(0x58, 0x65, 0xF2, 110));
    fade.setColorAt(1, QColor(0x11, 0x13, 0x17, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(fade);
    p.drawRoundedRect(all, 6, 6);
}

void draw_spark(QPainter& p, const QSize& size) {
    const qreal w = size.width(), h = size.height();
    QPainterPath star;
    star.moveTo(w / 2, 0);
    star.quadTo(w / 2, h / 2, w, h / 2);
    star.quadTo(w / 2, h / 2, w / 2, h);
    star.quadTo(w / 2, h / 2, 0, h / 2);
    star.quadTo(w / 2, h / 2, w / 2, 0);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor("#22EBA3"));
    p.drawPath(star);
}

void draw_badge(QPainter& p, const QSize& size) {
    const QRectF all(2, 2, size.width() - 4, size.height() - 4);
    QLinearGradient plate(all.topLeft(), all.bottomLeft());
    plate.setColorAt(0, QColor("#2B3A4A"));
    plate.setColorAt(1, QColor("#151A21"));
    p.setPen(QPen(QColor("#22EBA3"), 3));
    p.setBrush(plate);
    p.drawRoundedRect(all, size.height() * 0.2, size.height() * 0.2);
}

void draw_gift(QPainter& p, const QSize& size) {
    const qreal w = size.width(), h = size.height();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor("#191D24"));
    p.drawEllipse(QRectF(0, 0, w, h));
    p.setBrush(QColor("#EC4046"));
    p.drawRoundedRect(QRectF(w * 0.25, h * 0.38, w * 0.5, h * 0.36), 4, 4);
    p.setBrush(QColor("#C42121"));
    p.drawRoundedRect(QRectF(w * 0.22, h * 0.3, w * 0.56, h * 0.12), 3, 3);
    p.setBrush(QColor("#22EBA3"));
    p.drawRect(QRectF(w * 0.46, h * 0.3, w * 0.08, h * 0.44));
}

void draw_soft_glow(QPainter& p, const QSize& size) {
    const QRectF all(0, 0, size.width(), size.height());
    QRadialGradient glow(all.center(), size.width() / 2.0);
    glow.setColorAt(0, QColor(0x22, 0xEB, 0xA3, 120));
    glow.setColorAt(1, QColor(0x22, 0xEB, 0xA3, 0));
    p.fillRect(all, glow);
}

bool paint(const QString& motif, const QSize& size, QImage& image) {
    using Draw = void (*)(QPainter&, const QSize&);
    static const std::map<QString, Draw> plain = {
        {QStringLiteral("game"), draw_game},   {QStringLiteral("ring"), draw_ring},
        {QStringLiteral("hero"), draw_hero},   {QStringLiteral("flag"), draw_flag},
        {QStringLiteral("spark"), draw_spark}, {QStringLiteral("badge"), draw_badge},
        {QStringLiteral("gift"), draw_gift},   {QStringLiteral("glow"), draw_glow},
        {QStringLiteral("alert"), draw_alert}, {QStringLiteral("greyring"), draw_grey_ring},
        {QStringLiteral("watermark"), draw_watermark}, {QStringLiteral("softglow"), draw_soft_glow},
    };
    image = QImage(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    if (const auto found = plain.find(motif); found != plain.end()) {
        found->second(p, size);
    } else if (motif.startsWith(QLatin1String("face_"))) {
        const QStringList parts = motif.split(QLatin1Char('_'));
        draw_face(p, size, parts.value(1), parts.value(2));
    } else if (motif == QLatin1String("banner") || motif == QLatin1String("banner_hover")) {
        draw_banner(p, size, motif.endsWith(QLatin1String("hover")));
    } else {
        return false;
    }
    return true;
}

bool write(const QImage& image, const QString& path) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    return image.save(path, "PNG");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        return fail(QStringLiteral("usage: asset_painter <table> <flag folder> <output folder>"));
    }
    const QString table_path = QString::fromLocal8Bit(argv[1]);
    const QDir flags(QString::fromLocal8Bit(argv[2]));
    const QDir out(QString::fromLocal8Bit(argv[3]));

    QFile table(table_path);
    if (!table.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return fail(QStringLiteral("cannot read ") + table_path);
    }
    std::set<QString> drawn;
    QTextStream in(&table);
    const QRegularExpression row(QStringLiteral(R"(^(\S+)\s+(\d+)x(\d+)\s+(\w+)$)"));
    for (int number = 1; !in.atEnd(); ++number) {
        const QString line = in.readLine().section(QLatin1Char('#'), 0, 0).trimmed();
        if (line.isEmpty()) {
            continue;
        }
        const auto match = row.match(line);
        if (!match.hasMatch()) {
            return fail(QStringLiteral("%1:%2: cannot read '%3'").arg(table_path).arg(number).arg(line));
        }
        const QSize size(match.captured(2).toInt(), match.captured(3).toInt());
        QImage image;
        if (size.isEmpty() || !paint(match.captured(4), size, image)) {
            return fail(QStringLiteral("%1:%2: unknown motif or empty size").arg(table_path).arg(number));
        }
        if (!write(image, out.filePath(match.captured(1)))) {
            return fail(QStringLiteral("cannot write ") + out.filePath(match.captured(1)));
        }
        drawn.insert(match.captured(1));
    }

    const QRegularExpression two_letters(QStringLiteral("^[a-z]{2}\\.png$"));
    const QStringList files = flags.entryList({QStringLiteral("*.png")}, QDir::Files);
    if (files.isEmpty()) {
        return fail(QStringLiteral("no flags in ") + flags.path());
    }
    for (const QString& file : files) {
        if (!two_letters.match(file).hasMatch()) {
            continue;  // regional flags (england.png, ...) and the set's own icons
        }
        const QString target = QStringLiteral("assets/images/flags/") + file.left(2).toUpper() + QStringLiteral(".png");
        if (drawn.count(target) != 0) {
            continue;
        }
        QFile::remove(out.filePath(target));
        QDir().mkpath(out.filePath(QStringLiteral("assets/images/flags")));
        if (!QFile::copy(flags.filePath(file), out.filePath(target))) {
            return fail(QStringLiteral("cannot copy ") + flags.filePath(file));
        }
    }
    return 0;
}
