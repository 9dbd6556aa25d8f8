#include "client/app/startup_platform.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QDir>
#include <QStandardPaths>

namespace {

class LockGuard final : public SingleInstanceGuard {
public:
    explicit LockGuard(int fd) : fd_(fd) {}
    ~LockGuard() override { ::close(fd_); }

private:
    int fd_;
};

}  // namespace

std::unique_ptr<SingleInstanceGuard> acquire_single_instance() {
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    const QByteArray path =
        QFile::encodeName(QDir(dir.isEmpty() ? QDir::tempPath() : dir)
                              .filePath(QStringLiteral("Global-40a0c09c-965f-4cc1-9c33-27055e8d75c4.lock")));
    const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0 || ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (fd >= 0) ::close(fd);
        return nullptr;
    }
    return std::make_unique<LockGuard>(fd);
}

std::string raise_process_priority() {
    if (::setpriority(PRIO_PROCESS, 0, -20) == 0) {
        return {};
    }
    return "Cannot raise the process priority; running at normal priority";
}

void ensure_wmi_available() {}

std::vector<NetworkAdapterInfo> physical_network_adapters() {
    return {};
}
