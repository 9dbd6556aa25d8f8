#include "client/routes/ping_figures.h"

#include <cmath>
#include <cstdlib>

namespace corvane {

void PingFigures::add(std::int32_t sample) {
    if (sample < 0) {
        lost = true;
        last = sample;
        return;
    }
    ++count;
    sum += sample;
    if (!spiked) {
        if (recent_size >= 3) {
            double mean = 0;
            for (std::size_t i = 0; i < recent_size; ++i) mean += recent[i];
            mean /= static_cast<double>(recent_size);
            double variance = 0;
            for (std::size_t i = 0; i < recent_size; ++i) variance += (recent[i] - mean) * (recent[i] - mean);
            variance /= static_cast<double>(recent_size);
            if (static_cast<double>(sample) > mean + 3 * std::sqrt(variance) + 3) {
                spiked = true;
            }
        }
        recent[recent_next] = sample;
        recent_next = (recent_next + 1) % recent.size();
        if (recent_size < recent.size()) ++recent_size;
    }
    if (last > 0) {
        ++jitter_count;
        jitter_sum += std::abs(last - sample);
    }
    last = sample;
}

int PingFigures::average() const {
    return count > 0 ? static_cast<int>(static_cast<double>(sum) / static_cast<double>(count)) : 0;
}

int PingFigures::jitter() const {
    return jitter_count > 0 ? static_cast<int>(static_cast<double>(jitter_sum) / static_cast<double>(jitter_count))
                            : 0;
}

}  // namespace corvane
