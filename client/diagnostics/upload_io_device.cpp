#include "client/diagnostics/upload_io_device.h"

#include <algorithm>

#include "client/diagnostics/speedtest.h"

namespace corvane {

UploadIoDevice::UploadIoDevice(Speedtest* owner) : QIODevice(owner), owner_(owner) {}

UploadIoDevice::~UploadIoDevice() = default;

bool UploadIoDevice::open(OpenMode mode) {
    if (mode != QIODevice::ReadOnly || isOpen()) {
        return false;
    }
    return QIODevice::open(mode);
}

qint64 UploadIoDevice::readData(char* data, qint64 maxSize) {
    if (maxSize <= 0) {
        return maxSize;
    }
    const qint64 n = std::min(maxSize, kChunk);
    constexpr char kFirst = 'a';
    constexpr int kRun = 27;  // 'a' .. 'z', '{'
    for (qint64 i = 0; i < n; ++i) {
        data[i] = static_cast<char>(kFirst + i % kRun);
    }
    owner_->countUploadBody(n);
    return n;
}

qint64 UploadIoDevice::writeData(const char*, qint64) {
    return -1;
}

}  // namespace corvane
