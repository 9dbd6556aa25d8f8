#include "libcorvane/webservice/decompressor.h"

#include <zlib.h>

#include <cstdlib>
#include <limits>

#include "libcorvane/api/errors.h"
#include "libcorvane/api/log.h"

namespace libcorvane {
namespace {

// The free space never falls below this before an inflate call.
constexpr std::size_t kMinFreeSpace = 16384;
constexpr std::size_t kMaxZlibCount = std::numeric_limits<uInt>::max();
constexpr std::size_t kMaxSize = std::numeric_limits<std::size_t>::max();

// The next capacity: 1.25 times what has been produced while input remains,
// a fixed step otherwise. 0 when the sum would overflow.
std::size_t grown_capacity(std::size_t capacity, std::size_t produced, std::size_t unconsumed) noexcept {
    std::size_t step = kMinFreeSpace;
    if (unconsumed != 0) {
        const float estimate = static_cast<float>(produced) / static_cast<float>(unconsumed) *
                               static_cast<float>(unconsumed) * 1.25f;
        if (!(estimate < static_cast<float>(kMaxSize))) {
            return 0;
        }
        if (const auto add = static_cast<std::size_t>(estimate); add != 0) {
            step = add;
        }
    }
    return step > kMaxSize - capacity ? 0 : capacity + step;
}

class InflateRun {
public:
    InflateRun(const std::uint8_t* data, std::size_t size, std::size_t max_output) noexcept
        : data_(data), size_(size), max_output_(max_output) {}
    InflateRun(const InflateRun&) = delete;
    InflateRun& operator=(const InflateRun&) = delete;

    ~InflateRun() {
        if (stream_ready_) {
            inflateEnd(&stream_);
        }
        std::free(block_);
    }

    int run(std::uint8_t** out, std::size_t* out_size) noexcept {
        reserve();
        const int init = inflateInit2(&stream_, 15 + 16);  // gzip only
        if (init != Z_OK) {
            log_error("[Decompressor] Cannot initialize: zlib error %d", init);
            return kZlibNotInitialized;
        }
        stream_ready_ = true;
        if (size_ > kMaxZlibCount) {
            return kNumericOverflow;
        }
        stream_.next_in = const_cast<Bytef*>(data_);
        stream_.avail_in = static_cast<uInt>(size_);

        while (true) {
            if (capacity_ - produced_ < kMinFreeSpace) {
                if (const int rc = grow(); rc != kSuccess) {
                    return rc;
                }
            }
            const std::size_t free_space = capacity_ - produced_;
            if (free_space > kMaxZlibCount) {
                return kNumericOverflow;
            }
            stream_.next_out = block_ + produced_;
            stream_.avail_out = static_cast<uInt>(free_space);
            const int result = inflate(&stream_, Z_NO_FLUSH);
            if (result == Z_STREAM_ERROR || result == Z_DATA_ERROR || result == Z_MEM_ERROR ||
                result == Z_NEED_DICT) {
                log_error("[Decompressor] Cannot decompress block: zlib error %d", result);
                return kZlibInflateError;
            }
            const std::size_t written = free_space - stream_.avail_out;
            produced_ += written;
            // Checked first: the stream may end exactly where the block
            // does, and the call that reads the trailer then adds nothing.
            if (result == Z_STREAM_END) {
                *out = block_;
                *out_size = produced_;
                block_ = nullptr;
                return kSuccess;
            }
            if (written == 0) {
                log_error("[Decompressor] No bytes decompressed %d", result);
                return kNoBytesDecompressed;
            }
            if (stream_.avail_out != 0) {
                log_error("[Decompressor] Expected Z_STREAM_END, but have %d", result);
                return kExpectedStreamEnd;
            }
        }
    }

private:
    void reserve() noexcept {
        std::size_t wanted = size_ > kMaxSize / 3 ? kMaxSize : size_ * 3 / 2;
        if (wanted > max_output_) {
            wanted = max_output_;
        }
        if (wanted == 0) {
            return;
        }
        block_ = static_cast<std::uint8_t*>(std::malloc(wanted));
        if (block_ == nullptr) {
            log_warning("[Decompressor] Cannot reserve buffer for result, try without reservation...");
            return;
        }
        capacity_ = wanted;
    }

    int grow() noexcept {
        std::size_t next = grown_capacity(capacity_, produced_, stream_.avail_in);
        if (next == 0) {
            return kNumericOverflow;
        }
        if (next > max_output_) {
            next = max_output_;
        }
        if (next <= capacity_) {
            // At the limit: the space left is still used, but once it is
            // full the stream is larger than allowed.
            if (capacity_ > produced_) {
                return kSuccess;
            }
            log_error("[Decompressor] Output exceeds the limit of %zu bytes", max_output_);
            return kNumericOverflow;
        }
        log_debug("[Decompressor] Reallocate: %zu -> %zu", capacity_, next);
        auto* moved = static_cast<std::uint8_t*>(std::realloc(block_, next));
        if (moved == nullptr) {
            return kNoMemory;
        }
        block_ = moved;
        capacity_ = next;
        return kSuccess;
    }

    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t max_output_;
    z_stream stream_{};
    bool stream_ready_ = false;
    std::uint8_t* block_ = nullptr;
    std::size_t capacity_ = 0;
    std::size_t produced_ = 0;
};

}  // namespace

std::atomic<std::size_t> Decompressor::max_output_size_{Decompressor::kDefaultMaxOutputSize};

void Decompressor::set_max_output_size(std::size_t bytes) noexcept {
    max_output_size_.store(bytes);
}

std::size_t Decompressor::max_output_size() noexcept {
    return max_output_size_.load();
}

int Decompressor::inflate_gzip(const std::uint8_t* data, std::size_t size, std::uint8_t** out,
                               std::size_t* out_size) noexcept {
    return inflate_gzip(data, size, out, out_size, max_output_size());
}

int Decompressor::inflate_gzip(const std::uint8_t* data, std::size_t size, std::uint8_t** out,
                               std::size_t* out_size, std::size_t max_output) noexcept {
    if (size == 0) {
        return kNoData;
    }
    InflateRun run(data, size, max_output);
    return run.run(out, out_size);
}

std::string Decompressor::decompress(std::span<const std::uint8_t> bytes) noexcept {
    std::uint8_t* block = nullptr;
    std::size_t size = 0;
    int rc = inflate_gzip(bytes.data(), bytes.size(), &block, &size);
    if (rc == kSuccess) {
        try {
            std::string text(reinterpret_cast<const char*>(block), size);
            std::free(block);
            return text;
        } catch (...) {
            std::free(block);
            rc = kNoMemory;
        }
    }
    log_error("[Decompressor] Cannot decompress: %s", error_text(rc));
    return {};
}

std::string Decompressor::decompress(std::string_view bytes) noexcept {
    return decompress(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

}  // namespace libcorvane
