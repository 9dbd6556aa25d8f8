// Draws the module's placeholder pictures from one table and copies the
// country flags of the Debian flag set under the module's names.
//
//   asset_painter <table> [<flag folder>] <output folder>
//
// Without a flag folder it draws the table alone (the demo stand-ins'
// pictures).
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
// softglow (a soft round light on a transparent field), logo (the program's
// mark and name), tutorial (a red play button on a dark gradient) and
// getting_started (a route taken step by step, on the right of a dark band),
// tour_hero (the mark and a chat bubble joined by a route) and
// scanner_banner (a radar above ping bars and a jitter wave), server (a
// server rack with routes to players), news (the mark above lines of text),
// post_<n> (a blog post's cover, its colour and subject by n) and
// provider_hosting, provider_league (a provider's square badge) and app_<n>
// (a catalogue game's icon: a tinted tile with a gamepad, a crosshair, a
// sword or ping bars, by n), analyzer_<page> (an onboarding page of the
// network analyzer: get_to_know, scanner, real_time or ping_check),
// onboarding_<page> (a page of the first-run survey, edge to edge: welcome,
// catalogue or question), library (the home page's games library banner),
// help (the help centre's backdrop).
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

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>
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
    // The whole picture, whichever way the light was stretched.
    p.fillRect(p.transform().inverted().mapRect(all), glow);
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

// The program's mark as the sidebar shows it (icons/logo.svg): a dark disc
// with a light-blue zigzag route, drawn in a box of `side` at `origin`.
void draw_mark(QPainter& p, const QPointF& origin, qreal side) {
    const qreal k = side / 64.0;
    p.save();
    p.translate(origin);
    p.scale(k, k);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor("#1B2230"));
    p.drawEllipse(QPointF(32, 32), 30, 30);
    QPainterPath route;
    route.moveTo(14, 40);
    route.lineTo(26, 22);
    route.lineTo(34, 34);
    route.lineTo(42, 24);
    route.lineTo(50, 40);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor("#4FC3F7"), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(route);
    p.restore();
}

// Capital letters as strokes in a unit box (y down), enough for the
// program's name.
QPainterPath letter(QChar c) {
    QPainterPath path;
    switch (c.unicode()) {
    case 'C':
        path.arcMoveTo(QRectF(0, 0, 1, 1), 45);
        path.arcTo(QRectF(0, 0, 1, 1), 45, 270);
        break;
    case 'O':
        path.addEllipse(QRectF(0, 0, 1, 1));
        break;
    case 'R':
        path.moveTo(0, 1);
        path.lineTo(0, 0);
        path.lineTo(0.62, 0);
        path.quadTo(1, 0, 1, 0.27);
        path.quadTo(1, 0.54, 0.62, 0.54);
        path.lineTo(0, 0.54);
        path.moveTo(0.55, 0.54);
        path.lineTo(1, 1);
        break;
    case 'V':
        path.moveTo(0, 0);
        path.lineTo(0.5, 1);
        path.lineTo(1, 0);
        break;
    case 'A':
        path.moveTo(0, 1);
        path.lineTo(0.5, 0);
        path.lineTo(1, 1);
        path.moveTo(0.22, 0.64);
        path.lineTo(0.78, 0.64);
        break;
    case 'N':
        path.moveTo(0, 1);
        path.lineTo(0, 0);
        path.lineTo(1, 1);
        path.lineTo(1, 0);
        break;
    case 'E':
        path.moveTo(0.95, 0);
        path.lineTo(0, 0);
        path.lineTo(0, 1);
        path.lineTo(0.95, 1);
        path.moveTo(0, 0.5);
        path.lineTo(0.8, 0.5);
        break;
    default:
        break;
    }
    return path;
}

// `word` in stroke capitals of `cap` height from `origin` (top left), each
// letter `width` wide and `gap` apart.
void draw_word(QPainter& p, const QString& word, const QPointF& origin, qreal width, qreal cap, qreal gap,
               const QPen& pen) {
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < word.size(); ++i) {
        QTransform place;
        place.translate(origin.x() + i * (width + gap), origin.y());
        place.scale(width, cap);
        p.drawPath(place.map(letter(word.at(i))));
    }
}

// The product logo: the mark and the name beside it, filling the height.
void draw_logo(QPainter& p, const QSize& size) {
    const qreal w = size.width(), h = size.height();
    draw_mark(p, QPointF(0, 0), h);
    const qreal stroke = std::max(1.5, h * 0.09);
    const qreal cap = h * 0.5;
    const qreal left = h * 1.22;
    const qreal gap = h * 0.1;
    const qreal width = (w - left - stroke - 6 * gap) / 7;
    draw_word(p, QStringLiteral("CORVANE"), QPointF(left, (h - cap) / 2), width, cap, gap,
              QPen(QColor("#EBECED"), stroke, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

// A four-pointed sparkle of radius r.
// A dark field: a diagonal gradient from `top` to the interface's black.
void fill_field(QPainter& p, qreal w, qreal h, const QColor& top) {
    QLinearGradient back(QPointF(0, 0), QPointF(w, h));
    back.setColorAt(0, top);
    back.setColorAt(1, QColor("#0B0C0F"));
    p.fillRect(QRectF(0, 0, w, h), back);
}

// A round light of `colour` (its alpha at the centre) fading out at `radius`.
void fill_glow(QPainter& p, qreal w, qreal h, const QPointF& centre, qreal radius, QColor colour) {
    QRadialGradient glow(centre, radius);
    glow.setColorAt(0, colour);
    colour.setAlpha(0);
    glow.setColorAt(1, colour);
    p.fillRect(QRectF(0, 0, w, h), glow);
}

// The home banners' back: dark on the left, where their texts and buttons
// sit, lighter towards the picture on the right.
void fill_banner_back(QPainter& p, qreal w, qreal h) {
    QLinearGradient back(QPointF(0, 0), QPointF(w, 0));
    back.setColorAt(0, QColor("#0B0C0F"));
    back.setColorAt(0.45, QColor("#11151C"));
    back.setColorAt(1, QColor("#1E2634"));
    p.fillRect(QRectF(0, 0, w, h), back);
}

void draw_sparkle(QPainter& p, const QPointF& c, qreal r, const QColor& colour) {
    QPainterPath star;
    star.moveTo(c.x(), c.y() - r);
    star.quadTo(c, QPointF(c.x() + r, c.y()));
    star.quadTo(c, QPointF(c.x(), c.y() + r));
    star.quadTo(c, QPointF(c.x() - r, c.y()));
    star.quadTo(c, QPointF(c.x(), c.y() - r));
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(star);
}

// A round red play button with a soft glow, centred on c with radius r.
void draw_play_button(QPainter& p, const QPointF& c, qreal r) {
    QRadialGradient glow(c, r * 2.1);
    glow.setColorAt(0, QColor(0xEC, 0x40, 0x46, 120));
    glow.setColorAt(1, QColor(0xEC, 0x40, 0x46, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(c, r * 2.1, r * 2.1);
    QLinearGradient body(QPointF(c.x(), c.y() - r), QPointF(c.x(), c.y() + r));
    body.setColorAt(0, QColor("#F2585D"));
    body.setColorAt(1, QColor("#C42121"));
    p.setBrush(body);
    p.drawEllipse(c, r, r);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 60), r * 0.06));
    p.drawEllipse(c, r * 0.84, r * 0.84);
    QPolygonF triangle;
    triangle << QPointF(c.x() - r * 0.28, c.y() - r * 0.42) << QPointF(c.x() + r * 0.46, c.y())
             << QPointF(c.x() - r * 0.28, c.y() + r * 0.42);
    p.setPen(QPen(QColor("#FFFFFF"), r * 0.08, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor("#FFFFFF"));
    p.drawPolygon(triangle);
}

// The tutorial's invitation: a dark gradient from blue-grey on the left to
// black, a large red play button and small sparkles on the right.
void draw_tutorial(QPainter& p, const QSize& size) {
    const qreal w = size.width(), h = size.height();
    QLinearGradient back(QPointF(0, 0), QPointF(w, 0));
    back.setColorAt(0, QColor("#2A3342"));
    back.setColorAt(0.55, QColor("#12161C"));
    back.setColorAt(1, QColor("#050608"));
    p.fillRect(QRectF(0, 0, w, h), back);
    const QPointF c(w * 0.76, h * 0.5);
    const qreal r = h * 0.3;
    draw_play_button(p, c, r);
    draw_sparkle(p, QPointF(c.x() + r * 1.35, c.y() - r * 1.05), r * 0.2, QColor("#FFFFFF"));
    draw_sparkle(p, QPointF(c.x() - r * 1.3, c.y() - r * 0.8), r * 0.13, QColor("#F2585D"));
    draw_sparkle(p, QPointF(c.x() + r * 1.15, c.y() + r * 1.1), r * 0.12, QColor("#F2585D"));
    draw_sparkle(p, QPointF(c.x() - r * 1.05, c.y() + r * 1.2), r * 0.09, QColor("#FFFFFF"));
}

// The built-in "getting started" banner: dark at the top left for its texts
// and at the bottom for the control bar; on the right the tutorial's
// subject, a route from the player's computer through relays to a game
// server, each relay a numbered step, the finished route ticked.
void draw_getting_started(QPainter& p, const QSize& size) {
    const qreal w = size.width(), h = size.height();
    fill_banner_back(p, w, h);
    fill_glow(p, w, h, QPointF(w * 0.66, h * 0.5), h * 0.6, QColor(0xEC, 0x40, 0x46, 70));

    // Stops of the route on the right, below the texts and above the control
    // bar.
    const qreal y = h * 0.53;
    const QList<QPointF> stops = {QPointF(w * 0.44, y + h * 0.06), QPointF(w * 0.58, y - h * 0.07),
                                  QPointF(w * 0.72, y + h * 0.05), QPointF(w * 0.86, y - h * 0.05)};
    const qreal r = h * 0.065;
    // A dim direct route, then the chosen one in red.
    p.setPen(QPen(QColor("#313741"), h * 0.012, Qt::DashLine, Qt::RoundCap));
    p.drawLine(stops.first(), stops.last());
    QPainterPath route;
    route.moveTo(stops.first());
    for (int i = 1; i < stops.size(); ++i) {
        route.lineTo(stops.at(i));
    }
    p.setPen(QPen(QColor("#EC4046"), h * 0.02, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(route);

    // The player's computer, two relays (numbered steps) and the game server.
    const QPointF pc = stops.at(0);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor("#191D24"));
    p.drawEllipse(pc, r * 1.25, r * 1.25);
    p.setBrush(QColor("#EBECED"));
    p.drawRoundedRect(QRectF(pc.x() - r * 0.6, pc.y() - r * 0.5, r * 1.2, r * 0.8), r * 0.1, r * 0.1);
    p.setBrush(QColor("#191D24"));
    p.drawRect(QRectF(pc.x() - r * 0.48, pc.y() - r * 0.38, r * 0.96, r * 0.56));
    p.setBrush(QColor("#EBECED"));
    p.drawRect(QRectF(pc.x() - r * 0.1, pc.y() + r * 0.3, r * 0.2, r * 0.25));
    p.drawRect(QRectF(pc.x() - r * 0.35, pc.y() + r * 0.52, r * 0.7, r * 0.1));

    for (int i = 1; i <= 2; ++i) {
        const QPointF c = stops.at(i);
        p.setPen(QPen(QColor("#EC4046"), h * 0.014));
        p.setBrush(QColor("#111317"));
        p.drawEllipse(c, r, r);
        // Step numbers as strokes: one and two.
        p.setPen(QPen(QColor("#EBECED"), h * 0.014, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        QPainterPath digit;
        if (i == 1) {
            digit.moveTo(c.x() - r * 0.2, c.y() - r * 0.3);
            digit.lineTo(c.x() + r * 0.05, c.y() - r * 0.45);
            digit.lineTo(c.x() + r * 0.05, c.y() + r * 0.45);
        } else {
            digit.moveTo(c.x() - r * 0.3, c.y() - r * 0.2);
            digit.quadTo(c.x() - r * 0.2, c.y() - r * 0.5, c.x() + r * 0.05, c.y() - r * 0.45);
            digit.quadTo(c.x() + r * 0.4, c.y() - r * 0.35, c.x() + r * 0.2, c.y() - r * 0.05);
            digit.lineTo(c.x() - r * 0.3, c.y() + r * 0.45);
            digit.lineTo(c.x() + r * 0.35, c.y() + r * 0.45);
        }
        p.setBrush(Qt::NoBrush);
        p.drawPath(digit);
    }

    const QPointF server = stops.at(3);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor("#191D24"));
    p.drawEllipse(server, r * 1.25, r * 1.25);
    p.save();
    p.translate(server);
    p.scale(r / 36.0, r / 36.0);
    // A gamepad, as the default game icon draws it.
    QPainterPath pad;
    pad.addRoundedRect(QRectF(-28, -12, 56, 26), 13, 13);
    p.setBrush(QColor("#EBECED"));
    p.drawPath(pad);
    p.setBrush(QColor("#191D24"));
    p.drawRect(QRectF(-19, -2, 12, 4));
    p.drawRect(QRectF(-15, -6, 4, 12));
    p.drawEllipse(QPointF(11, -3), 3.2, 3.2);
    p.drawEllipse(QPointF(18, 3), 3.2, 3.2);
    p.restore();

    // A checkmark on the finished route.
    const QPointF tick(server.x() + r * 1.2, server.y() - r * 1.1);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor("#22EBA3"));
    p.drawEllipse(tick, r * 0.45, r * 0.45);
    p.setPen(QPen(QColor("#0B0C0F"), h * 0.012, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPainterPath check;
    check.moveTo(tick.x() - r * 0.22, tick.y());
    check.lineTo(tick.x() - r * 0.05, tick.y() + r * 0.17);
    check.lineTo(tick.x() + r * 0.24, tick.y() - r * 0.15);
    p.setBrush(Qt::NoBrush);
    p.drawPath(check);

    draw_sparkle(p, QPointF(w * 0.95, h * 0.12), r * 0.35, QColor("#FFFFFF"));
    draw_sparkle(p, QPointF(w * 0.78, h * 0.16), r * 0.25, QColor("#F2585D"));
    draw_sparkle(p, QPointF(w * 0.36, h * 0.6), r * 0.2, QColor("#F2585D"));
}

// The feature tour's hero: the program's mark and a chat bubble joined by a
// route, over a violet light on a dark field, with faint routes behind.
void draw_tour_hero(QPainter& p, const QSize& size) {
    const qreal w = size.width(), h = size.height();
    fill_field(p, w, h, QColor("#161A2E"));
    fill_glow(p, w, h, QPointF(w * 0.5, h * 0.5), w * 0.35, QColor(0x58, 0x65, 0xF2, 110));

    // Faint routes crossing the field.
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 5; ++i) {
        QPainterPath line;
        const qreal y0 = h * (0.15 + 0.18 * i);
        line.moveTo(0, y0);
        line.cubicTo(w * 0.3, y0 - h * 0.25, w * 0.6, y0 + h * 0.25, w, y0 - h * 0.05);
        p.setPen(QPen(QColor(255, 255, 255, 14 + 4 * (i % 2)), h * 0.006));
        p.drawPath(line);
    }

    const qreal side = h * 0.5;
    const QPointF left(w * 0.5 - side * 1.5, h * 0.5);
    const QPointF right(w * 0.5 + side * 1.5, h * 0.5);
    // The route between the two, with dots for relays.
    p.setPen(QPen(QColor("#EC4046"), h * 0.018, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(left.x() + side * 0.55, left.y()), QPointF(right.x() - side * 0.55, right.y()));
    p.setPen(Qt::NoPen);
    for (const qreal t : {0.35, 0.5, 0.65}) {
        const QPointF dot(w * t + (w * 0.5 - w * t) * 0.6, h * 0.5);
        p.setBrush(QColor("#EBECED"));
        p.drawEllipse(dot, h * 0.022, h * 0.022);
    }
    draw_mark(p, QPointF(left.x() - side / 2, left.y() - side / 2), side);

    // A chat bubble: a rounded blurple disc with a tail and three dots.
    p.setBrush(QColor("#5865F2"));
    p.drawEllipse(right, side / 2, side / 2);
    QPolygonF tail;
    tail << QPointF(right.x() - side * 0.3, right.y() + side * 0.3)
         << QPointF(right.x() - side * 0.46, right.y() + side * 0.5)
         << QPointF(right.x() - side * 0.05, right.y() + side * 0.44);
    p.drawPolygon(tail);
    p.setBrush(QColor("#FFFFFF"));
    for (const qreal dx : {-0.2, 0.0, 0.2}) {
        p.drawEllipse(QPointF(right.x() + side * dx, right.y()), side * 0.065, side * 0.065);
    }

    draw_sparkle(p, QPointF(w * 0.24, h * 0.22), h * 0.05, QColor("#FFFFFF"));
    draw_sparkle(p, QPointF(w * 0.78, h * 0.2), h * 0.04, QColor("#8F98FF"));
    draw_sparkle(p, QPointF(w * 0.7, h * 0.82), h * 0.035, QColor("#F2585D"));
    draw_sparkle(p, QPointF(w * 0.3, h * 0.8), h * 0.03, QColor("#8F98FF"));
}

// A radar: three rings, the axes and a sweep in red.
void draw_radar(QPainter& p, const QPointF& c, qreal r, qreal ring_pen, qreal edge_pen) {
    p.setBrush(Qt::NoBrush);
    for (const qreal k : {1.0, 0.7, 0.4}) {
        p.setPen(QPen(QColor("#313741"), ring_pen));
        p.drawEllipse(c, r * k, r * k);
    }
    p.drawLine(QPointF(c.x() - r, c.y()), QPointF(c.x() + r, c.y()));
    p.drawLine(QPointF(c.x(), c.y() - r), QPointF(c.x(), c.y() + r));
    // The sweep: a fading wedge behind its leading edge.
    QConicalGradient sweep(c, 60);
    sweep.setColorAt(0, QColor(0xEC, 0x40, 0x46, 170));
    sweep.setColorAt(0.18, QColor(0xEC, 0x40, 0x46, 0));
    sweep.setColorAt(1, QColor(0xEC, 0x40, 0x46, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(sweep);
    p.drawPie(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), 60 * 16, 60 * 16);
    p.setPen(QPen(QColor("#EC4046"), edge_pen, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c, QPointF(c.x() + r * std::cos(M_PI / 3), c.y() - r * std::sin(M_PI / 3)));
}

// The radar with two findings: a good one in green, a problem in orange.
void draw_radar_findings(QPainter& p, const QPointF& c, qreal r, qreal pen) {
    draw_radar(p, c, r, pen, pen * 1.4);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor("#22EBA3"));
    p.drawEllipse(QPointF(c.x() + r * 0.5, c.y() - r * 0.25), r * 0.06, r * 0.06);
    p.setBrush(QColor("#FF800B"));
    p.drawEllipse(QPointF(c.x() - r * 0.45, c.y() + r * 0.4), r * 0.07, r * 0.07);
}

// The scanner's banner beside its tests: a radar sweeping for problems above
// the figures a scan reads (ping bars, a jitter wave), on a dark field.
void draw_scanner_banner(QPainter& p, const QSize& size) {
    const qreal w = size.width(), h = size.height();
    QLinearGradient back(QPointF(0, 0), QPointF(0, h));
    back.setColorAt(0, QColor("#1A2030"));
    back.setColorAt(1, QColor("#0B0C0F"));
    p.setPen(Qt::NoPen);
    p.setBrush(back);
    p.drawRoundedRect(QRectF(0, 0, w, h), w * 0.03, w * 0.03);

    const QPointF c(w * 0.5, h * 0.34);
    const qreal r = w * 0.38;
    QRadialGradient glow(c, r * 1.3);
    glow.setColorAt(0, QColor(0xEC, 0x40, 0x46, 60));
    glow.setColorAt(1, QColor(0xEC, 0x40, 0x46, 0));
    p.setBrush(glow);
    p.drawEllipse(c, r * 1.3, r * 1.3);
    draw_radar(p, c, r, w * 0.008, w * 0.01);
    // Findings: a good one in green, a problem in orange.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor("#22EBA3"));
    p.drawEllipse(QPointF(c.x() + r * 0.55, c.y() - r * 0.2), w * 0.02, w * 0.02);
    p.drawEllipse(QPointF(c.x() - r * 0.3, c.y() + r * 0.5), w * 0.017, w * 0.017);
    p.setBrush(QColor("#FF800B"));
    p.drawEllipse(QPointF(c.x() - r * 0.6, c.y() - r * 0.45), w * 0.022, w * 0.022);
    p.setBrush(QColor("#EBECED"));
    p.drawEllipse(c, w * 0.02, w * 0.02);

    // Ping bars.
    const qreal base = h * 0.78;
    const qreal bar = w * 0.07;
    const qreal heights[] = {0.35, 0.55, 0.45, 0.8, 0.6, 1.0};
    for (int i = 0; i < 6; ++i) {
        const qreal x = w * 0.16 + i * bar * 1.6;
        const qreal top = base - h * 0.13 * heights[i];
        p.setBrush(i == 5 ? QColor("#EC4046") : QColor("#313741"));
        p.drawRoundedRect(QRectF(x, top, bar, base - top), bar * 0.25, bar * 0.25);
    }
    // A jitter wave under them.
    QPainterPath wave;
    wave.moveTo(w * 0.12, h * 0.86);
    for (int i = 1; i <= 8; ++i) {
        const qreal x = w * 0.12 + i * w * 0.095;
        wave.lineTo(x, h * 0.86 + (i % 2 == 0 ? -1 : 1) * h * (0.012 + 0.006 * (i % 3)));
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor("#22EBA3"), w * 0.01, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(wave);
    draw_sparkle(p, QPointF(w * 0.85, h * 0.08), w * 0.04, QColor("#FFFFFF"));
    draw_sparkle(p, QPointF(w * 0.14, h * 0.6), w * 0.03, QColor("#F2585D"));
}

// A latency line over a grid in `box`: calm, a spike in its second half.
void draw_latency_chart(QPainter& p, const QRectF& box, qreal pen) {
    p.setPen(QPen(QColor("#22272F"), pen * 0.5));
    for (int i = 0; i <= 4; ++i) {
        const qreal y = box.top() + box.height() * i / 4;
        p.drawLine(QPointF(box.left(), y), QPointF(box.right(), y));
    }
    const qreal values[] = {0.3, 0.34, 0.28, 0.32, 0.3, 0.36, 0.31, 0.62, 0.9, 0.7, 0.42, 0.33, 0.3, 0.35, 0.29};
    const int n = static_cast<int>(std::size(values));
    QPainterPath line;
    for (int i = 0; i < n; ++i) {
        const QPointF at(box.left() + box.width() * i / (n - 1), box.bottom() - box.height() * values[i]);
        if (i == 0) {
            line.moveTo(at);
        } else {
            line.lineTo(at);
        }
    }
    QPainterPath area = line;
    area.lineTo(box.bottomRight());
    area.lineTo(box.bottomLeft());
    area.closeSubpath();
    QLinearGradient under(box.topLeft(), box.bottomLeft());
    under.setColorAt(0, QColor(0x40, 0x83, 0xFF, 90));
    under.setColorAt(1, QColor(0x40, 0x83, 0xFF, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(under);
    p.drawPath(area);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor("#4083FF"), pen, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(line);
    const QPointF peak(box.left() + box.width() * 8 / (n - 1), box.bottom() - box.height() * values[8]);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor("#EC4046"));
    p.drawEllipse(peak, pen * 2.2, pen * 2.2);
}

// Rows of servers, each a flag-sized tile, a name bar and a ping bar whose
// length is its ping; the first, the best, in green.
void draw_server_ranking(QPainter& p, const QRectF& box, int rows) {
    const qreal row = box.height() / rows;
    const qreal pings[] = {0.22, 0.4, 0.55, 0.7, 0.85};
    for (int i = 0; i < rows; ++i) {
        const QRectF line(box.left(), box.top() + i * row + row * 0.15, box.width(), row * 0.7);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(i == 0 ? "#1C2A26" : "#191D24"));
        p.drawRoundedRect(line, row * 0.18, row * 0.18);
        p.setBrush(QColor("#313741"));
        p.drawRoundedRect(QRectF(line.left() + row * 0.2, line.center().y() - row * 0.14, row * 0.42, row * 0.28),
                          row * 0.05, row * 0.05);
        p.setBrush(QColor("#555C68"));
        p.drawRoundedRect(QRectF(line.left() + row * 0.8, line.center().y() - row * 0.06, line.width() * 0.3, row * 0.12),
                          row * 0.06, row * 0.06);
        const qreal length = line.width() * 0.4 * pings[i % 5];
        p.setBrush(QColor(i == 0 ? "#22EBA3" : i < rows - 1 ? "#878D97" : "#FF800B"));
        p.drawRoundedRect(QRectF(line.right() - row * 0.25 - length, line.center().y() - row * 0.08, length, row * 0.16),
                          row * 0.08, row * 0.08);
    }
}

// The network analyzer's onboarding pages, on a dark field with a soft
// light: "get_to_know" the three tools side by side around the mark,
// "scanner" a radar beside a list of findings, "real_time" a latency chart
// with a spike under load, "ping_check" servers ranked by ping with the
// best one in green.
void draw_analyzer(QPainter& p, const QSize& size, const QString& subject) {
    const qreal w = size.width(), h = size.height();
    QPainterPath card;
    card.addRoundedRect(QRectF(0, 0, w, h), h * 0.05, h * 0.05);
    p.setClipPath(card);
    fill_field(p, w, h, QColor("#1A2030"));
    fill_glow(p, w, h, QPointF(w * 0.72, h * 0.25), h * 0.9, QColor(0xEC, 0x40, 0x46, 45));
    const qreal pen = h * 0.012;
    if (subject == QLatin1String("get_to_know")) {
        const qreal panel = h * 0.5;
        const qreal top = h * 0.3;
        const qreal lefts[] = {w * 0.08, w * 0.5 - panel / 2, w * 0.92 - panel};
        for (const qreal left : lefts) {
            p.setPen(QPen(QColor("#313741"), pen * 0.5));
            p.setBrush(QColor("#13161C"));
            p.drawRoundedRect(QRectF(left, top, panel, panel), panel * 0.08, panel * 0.08);
        }
        draw_radar_findings(p, QPointF(lefts[0] + panel / 2, top + panel / 2), panel * 0.38, pen * 0.6);
        draw_latency_chart(p, QRectF(lefts[1] + panel * 0.1, top + panel * 0.2, panel * 0.8, panel * 0.6), pen * 0.7);
        draw_server_ranking(p, QRectF(lefts[2] + panel * 0.08, top + panel * 0.1, panel * 0.84, panel * 0.8), 4);
        draw_mark(p, QPointF(w / 2 - h * 0.08, h * 0.06), h * 0.16);
        draw_sparkle(p, QPointF(w * 0.3, h * 0.16), h * 0.03, QColor("#FFFFFF"));
        draw_sparkle(p, QPointF(w * 0.7, h * 0.14), h * 0.025, QColor("#F2585D"));
    } else if (subject == QLatin1String("scanner")) {
        draw_radar_findings(p, QPointF(w * 0.27, h * 0.5), h * 0.36, pen);
        const QColor marks[] = {QColor("#22EBA3"), QColor("#22EBA3"), QColor("#FF800B"), QColor("#22EBA3")};
        for (int i = 0; i < 4; ++i) {
            const qreal y = h * (0.22 + i * 0.17);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor("#191D24"));
            p.drawRoundedRect(QRectF(w * 0.52, y, w * 0.4, h * 0.12), h * 0.03, h * 0.03);
            p.setBrush(marks[i]);
            p.drawEllipse(QPointF(w * 0.55, y + h * 0.06), h * 0.022, h * 0.022);
            p.setBrush(QColor("#555C68"));
            p.drawRoundedRect(QRectF(w * 0.58, y + h * 0.045, w * (0.18 + 0.04 * (i % 2)), h * 0.03), h * 0.015,
                              h * 0.015);
        }
    } else if (subject == QLatin1String("real_time")) {
        draw_latency_chart(p, QRectF(w * 0.08, h * 0.18, w * 0.84, h * 0.64), pen);
    } else {
        draw_server_ranking(p, QRectF(w * 0.18, h * 0.12, w * 0.64, h * 0.76), 5);
    }
    p.setClipping(false);
}

// A community server without its own picture: a server rack with status
// lights, joined by routes to small players around it, on a dark field.
void draw_server(QPainter& p, const QSize& size) {
    const qreal w = size.width(), h = size.height();
    fill_field(p, w, h, QColor("#1E2634"));
    const QPointF c(w * 0.5, h * 0.5);
    fill_glow(p, w, h, c, h * 0.6, QColor(0xEC, 0x40, 0x46, 70));

    // Routes out to players.
    const QList<QPointF> players = {QPointF(w * 0.14, h * 0.28), QPointF(w * 0.16, h * 0.74),
                                    QPointF(w * 0.86, h * 0.26), QPointF(w * 0.84, h * 0.72)};
    for (const QPointF& player : players) {
        p.setPen(QPen(QColor("#313741"), h * 0.012, Qt::DashLine, Qt::RoundCap));
        p.drawLine(c, player);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor("#191D24"));
        p.drawEllipse(player, h * 0.07, h * 0.07);
        p.setBrush(QColor("#878D97"));
        p.drawEllipse(QPointF(player.x(), player.y() - h * 0.018), h * 0.022, h * 0.022);
        p.drawChord(QRectF(player.x() - h * 0.04, player.y() + h * 0.008, h * 0.08, h * 0.06), 0, 180 * 16);
    }

    // The rack: three units with lights.
    const qreal unit_w = h * 0.62, unit_h = h * 0.16, gap = h * 0.03;
    const qreal top = c.y() - (3 * unit_h + 2 * gap) / 2;
    for (int i = 0; i < 3; ++i) {
        const QRectF unit(c.x() - unit_w / 2, top + i * (unit_h + gap), unit_w, unit_h);
        QLinearGradient face(unit.topLeft(), unit.bottomLeft());
        face.setColorAt(0, QColor("#2B3340"));
        face.setColorAt(1, QColor("#1A1F27"));
        p.setPen(QPen(QColor("#3A4250"), h * 0.006));
        p.setBrush(face);
        p.drawRoundedRect(unit, unit_h * 0.2, unit_h * 0.2);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(i == 1 ? "#FF800B" : "#22EBA3"));
        p.drawEllipse(QPointF(unit.left() + unit_h * 0.5, unit.center().y()), unit_h * 0.14, unit_h * 0.14);
        p.setBrush(QColor("#EC4046"));
        p.drawEllipse(QPointF(unit.left() + unit_h * 0.95, unit.center().y()), unit_h * 0.14, unit_h * 0.14);
        p.setBrush(QColor("#0F1217"));
        for (int slot = 0; slot < 4; ++slot) {
            p.drawRoundedRect(QRectF(unit.right() - unit_h * (0.55 + slot * 0.4), unit.top() + unit_h * 0.25,
                                     unit_h * 0.22, unit_h * 0.5),
                              unit_h * 0.06, unit_h * 0.06);
        }
    }
}

// The news card's picture for a post without one: the program's mark above
// the grey lines of a text, on a dark tile with a blue light behind.
void draw_news(QPainter& p, const QSize& size) {
    const qreal w = size.width(), h = size.height();
    fill_field(p, w, h, QColor("#1E2634"));
    fill_glow(p, w, h, QPointF(w * 0.5, h * 0.42), h * 0.7, QColor(0x40, 0x83, 0xFF, 70));
    const qreal side = h * 0.36;
    draw_mark(p, QPointF((w - side) / 2, h * 0.16), side);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor("#313741"));
    const qreal line = h * 0.045;
    const qreal widths[] = {0.46, 0.34};
    for (int i = 0; i < 2; ++i) {
        const qreal lw = w * widths[i];
        p.drawRoundedRect(QRectF((w - lw) / 2, h * (0.66 + i * 0.1), lw, line), line / 2, line / 2);
    }
}

// A demo blog post's cover: a field in the post's colour with one of five
// subjects (a falling ping line, relays joined in a mesh, bars, a globe with
// regions, shaper sliders), chosen by the post's number.
void draw_post(QPainter& p, const QSize& size, int number) {
    const qreal w = size.width(), h = size.height();
    static const char* const tints[] = {"#3A57BA", "#EC4046", "#22A37A", "#8A4FD8", "#E08A1E"};
    const QColor tint(tints[(number - 1) % 5]);
    fill_field(p, w, h, tint.darker(number > 5 ? 260 : 200));
    const QColor light("#EBECED");
    const QColor ink = tint.lighter(140);
    const qreal stroke = h * 0.035;
    p.setBrush(Qt::NoBrush);
    switch ((number - 1 + (number > 5 ? 2 : 0)) % 5) {
    case 0: {  // a ping line falling into the green
        p.setPen(QPen(QColor("#313741"), h * 0.008));
        for (int i = 1; i < 4; ++i) p.drawLine(QPointF(w * 0.1, h * i * 0.22), QPointF(w * 0.9, h * i * 0.22));
        QPainterPath ping;
        ping.moveTo(w * 0.1, h * 0.24);
        const qreal ys[] = {0.3, 0.22, 0.42, 0.38, 0.58, 0.62, 0.7, 0.68};
        for (int i = 0; i < 8; ++i) ping.lineTo(w * (0.2 + i * 0.1), h * ys[i]);
        p.setPen(QPen(ink, stroke, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(ping);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor("#22EBA3"));
        p.drawEllipse(QPointF(w * 0.9, h * 0.68), stroke * 1.6, stroke * 1.6);
        break;
    }
    case 1: {  // relays in a mesh, one route lit
        const QPointF nodes[] = {{w * 0.15, h * 0.7}, {w * 0.35, h * 0.3}, {w * 0.5, h * 0.62},
                                 {w * 0.68, h * 0.28}, {w * 0.85, h * 0.66}};
        p.setPen(QPen(QColor("#3A4250"), h * 0.012));
        for (int i = 0; i < 5; ++i)
            for (int j = i + 1; j < 5; ++j)
                if (j - i <= 2) p.drawLine(nodes[i], nodes[j]);
        p.setPen(QPen(ink, stroke, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(QPolygonF({nodes[0], nodes[1], nodes[3], nodes[4]}));
        p.setPen(Qt::NoPen);
        for (const QPointF& n : nodes) {
            p.setBrush(QColor("#191D24"));
            p.drawEllipse(n, h * 0.075, h * 0.075);
            p.setBrush(light);
            p.drawEllipse(n, h * 0.03, h * 0.03);
        }
        break;
    }
    case 2: {  // bars, the last one high
        const qreal heights[] = {0.25, 0.4, 0.32, 0.55, 0.7};
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 5; ++i) {
            const qreal bw = w * 0.1, x = w * 0.2 + i * bw * 1.35, top = h * (0.82 - heights[i]);
            p.setBrush(i == 4 ? ink : QColor("#313741"));
            p.drawRoundedRect(QRectF(x, top, bw, h * 0.82 - top), bw * 0.2, bw * 0.2);
        }
        break;
    }
    case 3: {  // a globe with its regions marked
        const QPointF c(w * 0.5, h * 0.5);
        const qreal r = h * 0.34;
        p.setPen(QPen(QColor("#3A4250"), h * 0.012));
        p.setBrush(QColor("#191D24"));
        p.drawEllipse(c, r, r);
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c, r * 0.45, r);
        p.drawLine(QPointF(c.x() - r, c.y()), QPointF(c.x() + r, c.y()));
        p.drawLine(QPointF(c.x() - r * 0.87, c.y() - r * 0.5), QPointF(c.x() + r * 0.87, c.y() - r * 0.5));
        p.drawLine(QPointF(c.x() - r * 0.87, c.y() + r * 0.5), QPointF(c.x() + r * 0.87, c.y() + r * 0.5));
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        for (const QPointF& at : {QPointF(-0.45, -0.3), QPointF(0.35, -0.55), QPointF(0.55, 0.25)})
            p.drawEllipse(QPointF(c.x() + r * at.x(), c.y() + r * at.y()), h * 0.04, h * 0.04);
        break;
    }
    default: {  // shaper sliders
        const qreal knobs[] = {0.7, 0.35, 0.55};
        for (int i = 0; i < 3; ++i) {
            const qreal y = h * (0.3 + i * 0.2);
            p.setPen(QPen(QColor("#313741"), stroke, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(w * 0.2, y), QPointF(w * 0.8, y));
            p.setPen(QPen(ink, stroke, Qt::SolidLine, Qt::RoundCap));
            const qreal x = w * (0.2 + 0.6 * knobs[i]);
            p.drawLine(QPointF(w * 0.2, y), QPointF(x, y));
            p.setPen(Qt::NoPen);
            p.setBrush(light);
            p.drawEllipse(QPointF(x, y), stroke * 1.4, stroke * 1.4);
        }
        break;
    }
    }
    draw_sparkle(p, QPointF(w * 0.9, h * 0.14), h * 0.05, light);
}

// A demo provider's logo: a square badge, a server stack for "hosting" and
// a star for "league" (square, as the route list shows it in a square box
// and the server cards at the logo's own width).
void draw_provider(QPainter& p, const QSize& size, const QString& kind) {
    const qreal h = std::min(size.width(), size.height());
    const bool hosting = kind == QLatin1String("hosting");
    p.setPen(Qt::NoPen);
    p.setBrush(QColor("#1B2230"));
    p.drawRoundedRect(QRectF(0, 0, h, h), h * 0.22, h * 0.22);
    p.setBrush(QColor(hosting ? "#22EBA3" : "#FF800B"));
    if (hosting) {
        for (int i = 0; i < 3; ++i)
            p.drawRoundedRect(QRectF(h * 0.2, h * (0.18 + i * 0.23), h * 0.6, h * 0.16), h * 0.04, h * 0.04);
    } else {
        QPolygonF star;
        for (int i = 0; i < 10; ++i) {
            const qreal r = i % 2 == 0 ? h * 0.36 : h * 0.15;
            const qreal a = M_PI / 2 + i * M_PI / 5;
            star << QPointF(h * 0.5 + r * std::cos(a), h * 0.53 - r * std::sin(a));
        }
        p.drawPolygon(star);
    }
}

// A demo game's icon: a rounded tile in the game's colour with a light
// rim, and its subject (a gamepad, a crosshair, a sword, ping bars) chosen
// by the game's number, so that each game of the catalogue is told apart.
void draw_app(QPainter& p, const QSize& size, int number) {
    const qreal s = std::min(size.width(), size.height());
    static const char* const tints[] = {"#3A57BA", "#C0392B", "#22A37A", "#8A4FD8", "#E08A1E"};
    const QColor tint(tints[(number - 1) % 5]);
    QLinearGradient plate(QPointF(0, 0), QPointF(0, s));
    plate.setColorAt(0, tint);
    plate.setColorAt(1, tint.darker(250));
    p.setPen(QPen(tint.lighter(150), s * 0.03));
    p.setBrush(plate);
    p.drawRoundedRect(QRectF(s * 0.03, s * 0.03, s * 0.94, s * 0.94), s * 0.2, s * 0.2);
    const QColor light("#F4F5F7");
    const QColor dark = tint.darker(300);
    const QPointF c(s * 0.5, s * 0.5);
    switch ((number - 1) % 4) {
    case 0: {  // a gamepad
        QPainterPath pad;
        pad.addRoundedRect(QRectF(s * 0.16, s * 0.34, s * 0.68, s * 0.34), s * 0.17, s * 0.17);
        p.setPen(Qt::NoPen);
        p.setBrush(light);
        p.drawPath(pad);
        p.setBrush(dark);
        p.drawRect(QRectF(s * 0.25, s * 0.48, s * 0.15, s * 0.06));
        p.drawRect(QRectF(s * 0.295, s * 0.435, s * 0.06, s * 0.15));
        p.drawEllipse(QPointF(s * 0.64, s * 0.46), s * 0.04, s * 0.04);
        p.drawEllipse(QPointF(s * 0.72, s * 0.55), s * 0.04, s * 0.04);
        break;
    }
    case 1: {  // a crosshair
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(light, s * 0.06));
        p.drawEllipse(c, s * 0.26, s * 0.26);
        p.setPen(QPen(light, s * 0.05, Qt::SolidLine, Qt::RoundCap));
        for (const QPointF& d : {QPointF(1, 0), QPointF(-1, 0), QPointF(0, 1), QPointF(0, -1)}) {
            p.drawLine(c + d * s * 0.12, c + d * s * 0.36);
        }
        p.setPen(Qt::NoPen);
        p.setBrush(light);
        p.drawEllipse(c, s * 0.045, s * 0.045);
        break;
    }
    case 2: {  // a sword, point up
        p.setPen(Qt::NoPen);
        p.setBrush(light);
        p.drawPolygon(QPolygonF({QPointF(s * 0.5, s * 0.14), QPointF(s * 0.57, s * 0.24), QPointF(s * 0.57, s * 0.62),
                                 QPointF(s * 0.43, s * 0.62), QPointF(s * 0.43, s * 0.24)}));
        p.setBrush(QColor("#FFD166"));
        p.drawRoundedRect(QRectF(s * 0.3, s * 0.62, s * 0.4, s * 0.07), s * 0.03, s * 0.03);
        p.setBrush(dark);
        p.drawRect(QRectF(s * 0.465, s * 0.69, s * 0.07, s * 0.14));
        p.setBrush(QColor("#FFD166"));
        p.drawEllipse(QPointF(s * 0.5, s * 0.85), s * 0.05, s * 0.05);
        break;
    }
    default: {  // ping bars, rising
        p.setPen(Qt::NoPen);
        const qreal heights[] = {0.18, 0.3, 0.42, 0.56};
        const qreal bar = s * 0.12;
        for (int i = 0; i < 4; ++i) {
            const qreal x = s * 0.2 + i * bar * 1.4;
            const qreal top = s * (0.78 - heights[i]);
            p.setBrush(i == 3 ? QColor("#22EBA3") : light);
            p.drawRoundedRect(QRectF(x, top, bar, s * 0.78 - top), bar * 0.25, bar * 0.25);
        }
        break;
    }
    }
}

// The home page's library banner: dark on the left for its button, on the
// right the games library as the page shows it, a search field above a
// grid of game tiles, the last one the tile that adds a game.
void draw_library(QPainter& p, const QSize& size) {
    const qreal w = size.width(), h = size.height();
    fill_banner_back(p, w, h);
    fill_glow(p, w, h, QPointF(w * 0.7, h * 0.45), h * 0.65, QColor(0x40, 0x83, 0xFF, 70));

    // The grid stays in the upper 60 %: the control bar covers the rest.
    const qreal tile = h * 0.17;
    const qreal gap = tile * 0.2;
    const qreal left = w * 0.45;
    const qreal top = h * 0.2;
    const qreal stroke = h * 0.008;
    p.setPen(QPen(QColor("#313741"), stroke));
    p.setBrush(QColor("#13161C"));
    const QRectF search(left, h * 0.06, 4 * tile + 3 * gap, h * 0.09);
    p.drawRoundedRect(search, search.height() / 2, search.height() / 2);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor("#878D97"), stroke * 1.4, Qt::SolidLine, Qt::RoundCap));
    const QPointF lens(search.left() + search.height() * 0.5, search.center().y() - search.height() * 0.05);
    p.drawEllipse(lens, search.height() * 0.2, search.height() * 0.2);
    p.drawLine(lens + QPointF(search.height() * 0.15, search.height() * 0.15),
               lens + QPointF(search.height() * 0.3, search.height() * 0.3));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor("#313741"));
    p.drawRoundedRect(QRectF(search.left() + search.height(), search.center().y() - h * 0.01, search.width() * 0.3,
                             h * 0.02),
                      h * 0.01, h * 0.01);

    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 4; ++column) {
            const QPointF at(left + column * (tile + gap), top + row * (tile + gap));
            if (row == 1 && column == 3) {
                p.setPen(QPen(QColor("#555C68"), stroke, Qt::DashLine));
                p.setBrush(QColor(0x19, 0x1D, 0x24, 160));
                p.drawRoundedRect(QRectF(at.x() + tile * 0.03, at.y() + tile * 0.03, tile * 0.94, tile * 0.94),
                                  tile * 0.2, tile * 0.2);
                p.setPen(QPen(QColor("#EBECED"), stroke * 1.6, Qt::SolidLine, Qt::RoundCap));
                const QPointF c(at.x() + tile / 2, at.y() + tile / 2);
                p.drawLine(c - QPointF(tile * 0.15, 0), c + QPointF(tile * 0.15, 0));
                p.drawLine(c - QPointF(0, tile * 0.15), c + QPointF(0, tile * 0.15));
                continue;
            }
            p.save();
            p.translate(at);
            draw_app(p, QSize(int(tile), int(tile)), 1 + row * 4 + column);
            p.restore();
        }
    }
    // The first game is the one running: a green dot on its corner.
    p.setPen(QPen(QColor("#0B0C0F"), stroke));
    p.setBrush(QColor("#22EBA3"));
    p.drawEllipse(QPointF(left + tile * 0.92, top + tile * 0.08), tile * 0.09, tile * 0.09);

    draw_sparkle(p, QPointF(w * 0.95, h * 0.12), h * 0.03, QColor("#FFFFFF"));
    draw_sparkle(p, QPointF(w * 0.36, h * 0.5), h * 0.02, QColor("#4FC3F7"));
}

// The help centre's backdrop, edge to edge: a light behind the title and,
// faintly in the corners, clear of the three cards in the middle, the
// page's subjects: a chat bubble, a question mark in a ring and a headset.
void draw_help(QPainter& p, const QSize& size) {
    const qreal w = size.width(), h = size.height();
    fill_field(p, w, h, QColor("#18202E"));
    fill_glow(p, w, h, QPointF(w * 0.5, 0), h * 0.6, QColor(0xEC, 0x40, 0x46, 60));
    fill_glow(p, w, h, QPointF(w * 0.05, h * 0.95), h * 0.6, QColor(0x40, 0x83, 0xFF, 50));
    const qreal pen = h * 0.012;
    const QColor faint(255, 255, 255, 22);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(faint, pen, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));

    // A chat bubble with three dots, bottom left.
    const QRectF bubble(w * 0.025, h * 0.72, h * 0.28, h * 0.19);
    p.drawRoundedRect(bubble, bubble.height() * 0.3, bubble.height() * 0.3);
    QPolygonF tail;
    tail << QPointF(bubble.left() + bubble.width() * 0.2, bubble.bottom())
         << QPointF(bubble.left() + bubble.width() * 0.12, bubble.bottom() + bubble.height() * 0.3)
         << QPointF(bubble.left() + bubble.width() * 0.38, bubble.bottom());
    p.drawPolyline(tail);
    p.setPen(Qt::NoPen);
    p.setBrush(faint);
    for (const qreal dx : {-0.2, 0.0, 0.2}) {
        p.drawEllipse(QPointF(bubble.center().x() + bubble.width() * dx, bubble.center().y()), pen, pen);
    }

    // A question mark in a ring, top right.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(faint, pen, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const QPointF ring(w * 0.92, h * 0.2);
    const qreal r = h * 0.11;
    p.drawEllipse(ring, r, r);
    QPainterPath mark;
    mark.moveTo(ring.x() - r * 0.32, ring.y() - r * 0.25);
    mark.cubicTo(ring.x() - r * 0.32, ring.y() - r * 0.65, ring.x() + r * 0.38, ring.y() - r * 0.65,
                 ring.x() + r * 0.34, ring.y() - r * 0.2);
    mark.cubicTo(ring.x() + r * 0.3, ring.y() + r * 0.05, ring.x(), ring.y() + r * 0.02, ring.x(), ring.y() + r * 0.3);
    p.drawPath(mark);
    p.setPen(Qt::NoPen);
    p.setBrush(faint);
    p.drawEllipse(QPointF(ring.x(), ring.y() + r * 0.55), pen * 0.8, pen * 0.8);

    // A headset, bottom right.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(faint, pen, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const QPointF head(w * 0.9, h * 0.84);
    const qreal hr = h * 0.09;
    p.drawArc(QRectF(head.x() - hr, head.y() - hr, hr * 2, hr * 2), 0, 180 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(faint);
    p.drawRoundedRect(QRectF(head.x() - hr * 1.15, head.y() - hr * 0.1, hr * 0.35, hr * 0.6), hr * 0.1, hr * 0.1);
    p.drawRoundedRect(QRectF(head.x() + hr * 0.8, head.y() - hr * 0.1, hr * 0.35, hr * 0.6), hr * 0.1, hr * 0.1);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(faint, pen * 0.7, Qt::SolidLine, Qt::RoundCap));
    QPainterPath mic;
    mic.moveTo(head.x() + hr * 0.97, head.y() + hr * 0.5);
    mic.quadTo(head.x() + hr * 0.9, head.y() + hr * 0.95, head.x() + hr * 0.3, head.y() + hr * 0.95);
    p.drawPath(mic);

    draw_sparkle(p, QPointF(w * 0.2, h * 0.2), h * 0.02, QColor("#FFFFFF"));
    draw_sparkle(p, QPointF(w * 0.72, h * 0.12), h * 0.016, QColor("#F2585D"));
    draw_sparkle(p, QPointF(w * 0.3, h * 0.88), h * 0.014, QColor("#F2585D"));
}

// A relay of the welcome pages' network: a dark disc with a coloured rim.
void draw_relay(QPainter& p, const QPointF& c, qreal r, const QColor& rim) {
    p.setPen(QPen(rim, r * 0.3));
    p.setBrush(QColor("#111317"));
    p.drawEllipse(c, r, r);
    p.setPen(Qt::NoPen);
    p.setBrush(rim);
    p.drawEllipse(c, r * 0.35, r * 0.35);
}

// The first-run survey's pages, drawn edge to edge at the window's size so
// that nothing of the window shows beside them. "welcome": relays spread
// over the whole field, faintly meshed, and one route in red crossing it
// from the player (bottom left) to a game server (top right), away from
// the centred headline. "catalogue": the headline on the left third, on
// the right two thirds a tilted wall of game tiles fading into the field.
// "question": the survey's page, a calm field with a ping line along the
// bottom behind the answers and the buttons.
void draw_survey_page(QPainter& p, const QSize& size, const QString& page) {
    const qreal w = size.width(), h = size.height();
    fill_field(p, w, h, QColor("#18202E"));
    const qreal pen = h * 0.004;
    if (page == QLatin1String("welcome")) {
        fill_glow(p, w, h, QPointF(w * 0.08, h * 0.95), h * 0.75, QColor(0xEC, 0x40, 0x46, 80));
        fill_glow(p, w, h, QPointF(w * 0.9, h * 0.08), h * 0.7, QColor(0x40, 0x83, 0xFF, 70));
        // Relays at fixed places in the top and bottom bands and at the
        // sides, so the headline in the middle stays on a quiet field.
        const QList<QPointF> relays = {
            {0.06, 0.22}, {0.2, 0.1},  {0.34, 0.2},  {0.5, 0.08},  {0.66, 0.18}, {0.8, 0.1},  {0.95, 0.26},
            {0.04, 0.55}, {0.15, 0.4}, {0.86, 0.42}, {0.96, 0.62}, {0.26, 0.82}, {0.42, 0.9}, {0.58, 0.8},
            {0.72, 0.92}, {0.86, 0.78}, {0.12, 0.7}};
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(255, 255, 255, 18), pen));
        for (int i = 0; i < relays.size(); ++i) {
            for (int j = i + 1; j < relays.size(); ++j) {
                const QPointF a(relays[i].x() * w, relays[i].y() * h), b(relays[j].x() * w, relays[j].y() * h);
                if (std::hypot(a.x() - b.x(), a.y() - b.y()) < h * 0.32) {
                    p.drawLine(a, b);
                }
            }
        }
        for (const QPointF& at : relays) {
            draw_relay(p, QPointF(at.x() * w, at.y() * h), h * 0.009, QColor("#313741"));
        }
        // The chosen route, around the headline: from the player through
        // four relays to the server.
        const QList<QPointF> route = {{0.03, 0.97}, {0.26, 0.82}, {0.42, 0.9}, {0.58, 0.8},
                                      {0.86, 0.78}, {0.86, 0.42}, {0.95, 0.26}, {0.97, 0.04}};
        QPainterPath path;
        path.moveTo(route.first().x() * w, route.first().y() * h);
        for (int i = 1; i < route.size(); ++i) {
            path.lineTo(route[i].x() * w, route[i].y() * h);
        }
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(0xEC, 0x40, 0x46, 70), pen * 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(path);
        p.setPen(QPen(QColor("#EC4046"), pen * 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(path);
        for (int i = 1; i + 1 < route.size(); ++i) {
            draw_relay(p, QPointF(route[i].x() * w, route[i].y() * h), h * 0.013, QColor("#EC4046"));
        }
        draw_sparkle(p, QPointF(w * 0.74, h * 0.28), h * 0.018, QColor("#FFFFFF"));
        draw_sparkle(p, QPointF(w * 0.27, h * 0.3), h * 0.014, QColor("#F2585D"));
        draw_sparkle(p, QPointF(w * 0.63, h * 0.7), h * 0.012, QColor("#FFFFFF"));
    } else if (page == QLatin1String("catalogue")) {
        fill_glow(p, w, h, QPointF(w * 0.68, h * 0.5), h * 0.8, QColor(0xEC, 0x40, 0x46, 60));
        // Tiles of the catalogue, tilted, running off the right and the
        // bottom edge.
        const qreal tile = h * 0.17;
        const qreal gap = tile * 0.22;
        p.save();
        p.translate(w * 0.62, h * 0.5);
        p.rotate(-14);
        p.translate(-w * 0.62, -h * 0.5);
        for (int row = -2; row < 6; ++row) {
            for (int column = 0; column < 7; ++column) {
                const qreal x = w * 0.36 + column * (tile + gap) + (row % 2 == 0 ? 0 : tile * 0.5);
                const qreal y = -h * 0.2 + row * (tile + gap);
                p.save();
                p.translate(x, y);
                draw_app(p, QSize(int(tile), int(tile)), 1 + (row * 7 + column + 14) % 10);
                p.restore();
            }
        }
        p.restore();
        // Dimmed, so that the tiles stay behind the page's texts and buttons.
        p.fillRect(QRectF(0, 0, w, h), QColor(0x0B, 0x0C, 0x0F, 70));
        // The tiles fade out towards the headline.
        QLinearGradient fade(QPointF(w * 0.33, 0), QPointF(w * 0.58, 0));
        fade.setColorAt(0, QColor("#141A25"));
        fade.setColorAt(1, QColor(0x14, 0x1A, 0x25, 0));
        p.fillRect(QRectF(0, 0, w * 0.58, h), fade);
        QLinearGradient shade(QPointF(0, h * 0.75), QPointF(0, h));
        shade.setColorAt(0, QColor(0x0B, 0x0C, 0x0F, 0));
        shade.setColorAt(1, QColor(0x0B, 0x0C, 0x0F, 200));
        p.fillRect(QRectF(0, h * 0.75, w, h * 0.25), shade);
    } else {
        fill_glow(p, w, h, QPointF(w * 0.5, h * 0.05), h * 0.6, QColor(0x40, 0x83, 0xFF, 55));
        fill_glow(p, w, h, QPointF(w * 0.5, h * 1.05), h * 0.7, QColor(0xEC, 0x40, 0x46, 60));
        // A ping line across the whole width, calm after a spike.
        const qreal values[] = {0.5, 0.46, 0.62, 0.9, 0.55, 0.4, 0.36, 0.34, 0.35, 0.33, 0.34, 0.32, 0.33};
        const int n = static_cast<int>(std::size(values));
        QPainterPath line;
        for (int i = 0; i < n; ++i) {
            const QPointF at(w * i / (n - 1), h * (0.98 - 0.2 * values[i]));
            if (i == 0) {
                line.moveTo(at);
            } else {
                line.lineTo(at);
            }
        }
        QPainterPath area = line;
        area.lineTo(w, h);
        area.lineTo(0, h);
        area.closeSubpath();
        QLinearGradient under(QPointF(0, h * 0.78), QPointF(0, h));
        under.setColorAt(0, QColor(0xEC, 0x40, 0x46, 50));
        under.setColorAt(1, QColor(0xEC, 0x40, 0x46, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(under);
        p.drawPath(area);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(0xEC, 0x40, 0x46, 160), pen * 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(line);
        // Faint rings behind the question, as of a radar.
        p.setPen(QPen(QColor(255, 255, 255, 12), pen));
        for (const qreal k : {0.3, 0.45, 0.6}) {
            p.drawEllipse(QPointF(w * 0.5, h * 0.3), h * k * 1.4, h * k);
        }
        draw_sparkle(p, QPointF(w * 0.12, h * 0.18), h * 0.016, QColor("#FFFFFF"));
        draw_sparkle(p, QPointF(w * 0.88, h * 0.22), h * 0.02, QColor("#F2585D"));
        draw_sparkle(p, QPointF(w * 0.93, h * 0.6), h * 0.012, QColor("#FFFFFF"));
        draw_sparkle(p, QPointF(w * 0.06, h * 0.55), h * 0.012, QColor("#F2585D"));
    }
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
        {QStringLiteral("logo"), draw_logo},   {QStringLiteral("tutorial"), draw_tutorial},
        {QStringLiteral("getting_started"), draw_getting_started},
        {QStringLiteral("tour_hero"), draw_tour_hero}, {QStringLiteral("scanner_banner"), draw_scanner_banner},
        {QStringLiteral("server"), draw_server}, {QStringLiteral("news"), draw_news},
        {QStringLiteral("library"), draw_library}, {QStringLiteral("help"), draw_help},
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
    } else if (motif.startsWith(QLatin1String("post_")) && motif.mid(5).toInt() >= 1) {
        draw_post(p, size, motif.mid(5).toInt());
    } else if (motif == QLatin1String("provider_hosting") || motif == QLatin1String("provider_league")) {
        draw_provider(p, size, motif.mid(9));
    } else if (motif.startsWith(QLatin1String("analyzer_"))) {
        draw_analyzer(p, size, motif.mid(9));
    } else if (motif == QLatin1String("onboarding_welcome") || motif == QLatin1String("onboarding_catalogue") ||
               motif == QLatin1String("onboarding_question")) {
        draw_survey_page(p, size, motif.mid(11));
    } else if (motif.startsWith(QLatin1String("app_")) && motif.mid(4).toInt() >= 1) {
        draw_app(p, size, motif.mid(4).toInt());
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
    if (argc != 3 && argc != 4) {
        return fail(QStringLiteral("usage: asset_painter <table> [<flag folder>] <output folder>"));
    }
    const QString table_path = QString::fromLocal8Bit(argv[1]);
    const bool with_flags = argc == 4;
    const QDir flags(with_flags ? QString::fromLocal8Bit(argv[2]) : QString());
    const QDir out(QString::fromLocal8Bit(argv[argc - 1]));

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

    if (!with_flags) {
        return 0;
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
