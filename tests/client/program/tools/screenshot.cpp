// Saves a picture of the whole X screen: screenshot <file.png>

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: screenshot <file.png>\n");
        return 2;
    }
    QGuiApplication app(argc, argv);
    const QPixmap picture = QGuiApplication::primaryScreen()->grabWindow(0);
    return !picture.isNull() && picture.save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
