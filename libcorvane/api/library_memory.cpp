#include "libcorvane/api/library_memory.h"

#include <google/protobuf/stubs/common.h>

#include <cstdlib>
#include <mutex>

void corvane_free(void* block) {
    std::free(block);
}

void corvane_shutdown_protobuf_library() {
    // The runtime itself tolerates a second call only in some versions.
    static std::once_flag once;
    std::call_once(once, [] { google::protobuf::ShutdownProtobufLibrary(); });
}
