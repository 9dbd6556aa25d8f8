// An image provider that leaks the picture it hands to Qt Quick, on purpose:
// the address run must report it. Qt Quick's own frames are on the stack of
// every allocation a provider makes (the pixmap loader calls it), so a leak
// suppression that names the library, or a function on that path, would hide
// every leak of our providers; this probe fails then.
//
// Built three times: without a definition a synchronous provider, called
// on the GUI thread while the Image loads; with CORVANE_PROBE_ASYNC an
// asynchronous one, whose response is asked for on Qt Quick's image-loading
// thread (as the cache provider's is); with CORVANE_PROBE_NO_LEAK the
// synchronous one keeping nothing, which must give no report (the leak
// suppressions cover what Qt Quick itself leaves at exit).
#include <QGuiApplication>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickAsyncImageProvider>
#include <QQuickImageProvider>
#include <QQuickTextureFactory>
#include <QQuickWindow>
#include <QTimer>

#include <cstdio>
#include <memory>

namespace {

QImage picture(const QSize& requested) {
    QImage image(requested.isValid() ? requested : QSize(32, 32), QImage::Format_ARGB32);
    image.fill(Qt::red);
    return image;
}

class LeakyProvider : public QQuickImageProvider {
public:
    LeakyProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}

    QImage requestImage(const QString&, QSize* size, const QSize& requested) override {
#if defined(CORVANE_PROBE_NO_LEAK)
        QImage image = picture(requested);
#else
        // The leak: a copy kept on the heap and forgotten.
        auto* kept = new QImage(picture(requested));
        const QImage& image = *kept;
#endif
        if (size) *size = image.size();
        return image;
    }
};

class LeakyResponse : public QQuickImageResponse {
public:
    explicit LeakyResponse(const QSize& requested) {
        // The leak, on the image-loading thread.
        kept_ = new QImage(picture(requested));
        QMetaObject::invokeMethod(this, &QQuickImageResponse::finished, Qt::QueuedConnection);
    }
    QQuickTextureFactory* textureFactory() const override {
        return QQuickTextureFactory::textureFactoryForImage(*kept_);
    }

private:
    QImage* kept_;
};

class LeakyAsyncProvider : public QQuickAsyncImageProvider {
public:
    QQuickImageResponse* requestImageResponse(const QString&, const QSize& requested) override {
        return new LeakyResponse(requested);
    }
};

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    int status = 1;
    {
        QQmlEngine engine;
#if defined(CORVANE_PROBE_ASYNC)
        engine.addImageProvider(QStringLiteral("probe"), new LeakyAsyncProvider);
#else
        engine.addImageProvider(QStringLiteral("probe"), new LeakyProvider);
#endif
        // Drawn in a window, so that the scene graph makes its texture of
        // the picture too, as in the program.
        QQmlComponent component(&engine);
        component.setData("import QtQuick\n"
                          "Window {\n"
                          "    width: 64; height: 64; visible: true\n"
                          "    property alias status: image.status\n"
                          "    Image { id: image; source: \"image://probe/a\"; sourceSize: Qt.size(16, 16) }\n"
                          "}\n",
                          QUrl());
        std::unique_ptr<QObject> window(component.create());
        auto* quick_window = qobject_cast<QQuickWindow*>(window.get());
        if (!quick_window) {
            std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
            return 1;
        }
        bool drawn = false;
        QObject::connect(quick_window, &QQuickWindow::frameSwapped, &app, [&] { drawn = true; });
        // Ready (1) and drawn, or Error (3): the provider has been called either way.
        auto done = [&] {
            const int state = window->property("status").toInt();
            if ((state == 1 && drawn) || state == 3) {
                status = state == 1 ? 0 : 1;
                app.quit();
            }
        };
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, &app, done);
        poll.start(20);
        QTimer::singleShot(30000, &app, &QCoreApplication::quit);
        app.exec();
    }
    // Without a report the run ends here: the leak cases fail on the output.
    std::printf("image loaded: %s\n", status == 0 ? "yes" : "no");
    return status;
}
