#pragma once
// Local files for QML's save dialogs: the file a dialog's answer names, as
// a local file URL (a name typed into the non-native dialog comes back
// relative, which the picture writers refuse), whether it is there
// already, and the folder a picture dialog starts in.
//
// One instance per QML engine (a QML singleton the engine makes).
// Threads: GUI thread.

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace corvane {

class LocalFile : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    explicit LocalFile(QObject* parent = nullptr) : QObject(parent) {}

    // `chosen` as an absolute local file URL: a relative one (a bare name,
    // or a path) is taken inside `folder`; a plain absolute path counts as
    // a local file. Empty for anything that is no local file.
    Q_INVOKABLE QUrl fileUrl(const QUrl& chosen, const QUrl& folder) const;
    // Whether the local file `file` exists (a folder does not count).
    Q_INVOKABLE bool exists(const QUrl& file) const;
    // The user's pictures folder, or the home folder when there is none.
    Q_INVOKABLE QUrl picturesFolder() const;
};

}  // namespace corvane
