#pragma once
// What both DNS answer fuzz targets share: the watched and redirected names
// (so that inputs reach the record walks) and a copy of the input in a heap
// block of exactly its size, so that a read past the message is caught.

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "client/log/log.h"
#include "client/platform/base/system_api.h"

namespace corvane::dns_fuzz {

// The names of the seeds and the dictionary.
inline constexpr const char* kTemplates[] = {"game.example", "*.cdn.example", "a.b.c.d.e.f.g.h"};

class NullWriter : public Log::Writer {
public:
    void write(int, const std::string& message) override { bytes += message.size(); }
    std::size_t bytes = 0;
};

// A log, so that the message texts are built too; no system cache flush.
inline void set_up_process() {
    static const bool done = [] {
        Log::create()->add_writer(std::make_shared<NullWriter>());
        SystemApi none;
        none.DnsFlushResolverCache = nullptr;
        SystemApi::override_for_tests(&none);
        return true;
    }();
    (void)done;
}

struct ExactCopy {
    ExactCopy(const std::uint8_t* data, std::size_t size)
        : size(size), bytes(static_cast<std::uint8_t*>(std::malloc(size == 0 ? 1 : size))) {
        if (size != 0) {
            std::memcpy(bytes, data, size);
        }
    }
    ~ExactCopy() { std::free(bytes); }
    ExactCopy(const ExactCopy&) = delete;
    ExactCopy& operator=(const ExactCopy&) = delete;
    std::size_t size;
    std::uint8_t* bytes;
};

}  // namespace corvane::dns_fuzz
