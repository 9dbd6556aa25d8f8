#pragma once
// The number that names one tunnelled connection (one bridge pool) between
// the host and the library: never 0, unique among live pools.

#include <cstddef>

namespace libcorvane {

using BridgePoolDescriptor = std::size_t;

}  // namespace libcorvane
