#include "client/core/local_file.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace corvane {

QUrl LocalFile::fileUrl(const QUrl& chosen, const QUrl& folder) const {
    if (chosen.isEmpty()) {
        return {};
    }
    QString path;
    if (chosen.isLocalFile()) {
        path = chosen.toLocalFile();
    } else if (chosen.scheme().isEmpty()) {
        path = chosen.path(QUrl::FullyDecoded);
    } else {
        return {};
    }
    if (path.isEmpty()) {
        return {};
    }
    if (QDir::isRelativePath(path)) {
        if (!folder.isLocalFile()) {
            return {};
        }
        path = QDir(folder.toLocalFile()).filePath(path);
    }
    return QUrl::fromLocalFile(QDir::cleanPath(path));
}

bool LocalFile::exists(const QUrl& file) const {
    if (!file.isLocalFile()) {
        return false;
    }
    const QFileInfo info(file.toLocalFile());
    return info.exists() && !info.isDir();
}

QUrl LocalFile::picturesFolder() const {
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (!pictures.isEmpty() && QFileInfo(pictures).isDir()) {
        return QUrl::fromLocalFile(pictures);
    }
    return QUrl::fromLocalFile(QDir::homePath());
}

}  // namespace corvane
