// Saves a picture of the whole X screen: screenshot <file.png> [x y]
// With a position it also prints the colour there ("#rrggbb").

#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc != 2 && argc != 4) {
        std::fprintf(stderr, "usage: screenshot <file.png> [x y]\n");
        return 2;
    }
    QGuiApplication app(argc, argv);
    const QPixmap picture = QGuiApplication::primaryScreen()->grabWindow(0);
    if (picture.isNull() || !picture.save(QString::fromLocal8Bit(argv[1]))) {
        return 1;
    }
    if (argc == 4) {
        const QImage image = picture.toImage();
        const QPoint at(std::atoi(argv[2]), std::atoi(argv[3]));
        if (!image.rect().contains(at)) {
            std::fprintf(stderr, "screenshot: %d,%d is off the screen\n", at.x(), at.y());
            return 1;
        }
        std::printf("%s\n", qPrintable(image.pixelColor(at).name()));
    }
    return 0;
}
