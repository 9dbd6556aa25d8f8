#pragma once
// The body of the speed test's uploads: an endless run of "a" to "z" and
// "{", handed out on demand in chunks of at most 4096 bytes, each reported
// to its owner as it goes. It never reports an end; the request declares a
// length far beyond anything a test sends.
//
// Threads: its owner's (GUI) thread, where the network layer pulls the body
// when upload buffering is off.

#include <QIODevice>

namespace corvane {

class Speedtest;

class UploadIoDevice final : public QIODevice {
public:
    static constexpr qint64 kChunk = 4096;

    explicit UploadIoDevice(Speedtest* owner);
    ~UploadIoDevice() override;

    bool isSequential() const override { return true; }
    // Read-only, and only once.
    bool open(OpenMode mode) override;
    bool atEnd() const override { return false; }
    // The body reads the same from any point: the network layer, which
    // rewinds it when it sends a request again or gives one up, may start
    // over (the base class would refuse a sequential device with a warning).
    bool reset() override { return isOpen(); }
    qint64 bytesAvailable() const override { return QIODevice::bytesAvailable() + kChunk; }

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 maxSize) override;

private:
    Speedtest* owner_;
};

}  // namespace corvane
