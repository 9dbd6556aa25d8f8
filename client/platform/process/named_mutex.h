#pragma once
// A machine-wide named mutex held for the owner's lifetime. On Linux it is a
// Unix socket bound to an abstract name: the kernel lets one socket hold a
// name and frees it when the holder closes it or its process ends, so a
// crashed instance never leaves a stale lock.

#include <string>

namespace corvane {

class NamedMutex {
public:
    explicit NamedMutex(const std::wstring& name);
    ~NamedMutex();
    NamedMutex(const NamedMutex&) = delete;
    NamedMutex& operator=(const NamedMutex&) = delete;

    // True when this object took the mutex. False when another holder has
    // it (last error kErrorAlreadyExists) and also when it could not be
    // created at all: a mutex nobody holds guards nothing.
    bool acquired() const { return acquired_; }

private:
    static constexpr int kInvalidHandle = -1;

    int handle_ = kInvalidHandle;
    bool acquired_ = false;
};

}  // namespace corvane
