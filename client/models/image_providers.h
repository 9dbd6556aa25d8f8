#pragma once
// The QML image providers of executables and running processes:
// "image://icon/<executable path>" (percent-encoded) and
// "image://processicon/<pid>/<name>". The icons come from the desktop
// entries that start the executable (desktop_icons.h); what has none gets
// the default process icon.
//
// "image://rounded/<radius>/<resource path>" serves one of the program's
// pictures (":/<resource path>") scaled to cover the requested size, cropped
// to it around its centre and with its corners rounded: what an Image with
// PreserveAspectCrop under a rounded mask shows, drawn once on the image
// thread instead of through two offscreen layers and a shader every frame.
//
// Threads: GUI thread (QML's pixmap requests and direct calls); the rounded
// pictures on the engine's image-loading thread.

#include <QImage>
#include <QPixmap>
#include <QQuickImageProvider>

class QImageReader;

namespace corvane {

// Each dimension of the requested size that is 0 or less becomes 64.
QSize icon_target_size(const QSize& requested);

class IconImageProvider : public QQuickImageProvider {
public:
    IconImageProvider();
    // The icon as the theme has it (not scaled); `size` gets the target size.
    QPixmap requestPixmap(const QString& id, QSize* size, const QSize& requestedSize) override;

private:
    QPixmap defaultIcon();
    QPixmap default_;
};

class ProcessIconImageProvider : public QQuickImageProvider {
public:
    ProcessIconImageProvider();
    // The process's icon at the target size; a null pixmap for a bad id.
    QPixmap requestPixmap(const QString& id, QSize* size, const QSize& requestedSize) override;

private:
    QPixmap defaultIcon();
    QPixmap default_;
};

// The reader's picture scaled to cover `requested` (each dimension 0 or
// less keeps the picture's own), cropped to it around its centre, its
// corners cleared outside `radius`; null when it cannot be read.
QImage rounded_picture(QImageReader& reader, const QSize& requested, int radius);
// The picture of "<radius>/<resource path>" as above; null for a bad id.
QImage rounded_resource_image(const QString& id, const QSize& requested);

class RoundedImageProvider : public QQuickImageProvider {
public:
    RoundedImageProvider();
    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;
};

}  // namespace corvane
