#pragma once
// The QML image providers of executables and running processes:
// "image://icon/<executable path>" (percent-encoded) and
// "image://processicon/<pid>/<name>". The icons come from the desktop
// entries that start the executable (desktop_icons.h); what has none gets
// the default process icon.
//
// Threads: GUI thread (QML's pixmap requests and direct calls).

#include <QPixmap>
#include <QQuickImageProvider>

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

}  // namespace corvane
