#pragma once
// Release of what the library hands out: memory given to the host, and the
// protocol-buffer runtime at the very end of the process.

#include "libcorvane/api/export.h"

// Frees a block the library allocated for the host with the standard
// allocation functions (the host's copy of a text). Null is allowed.
CORVANE_C_API void corvane_free(void* block);

// Runs the protocol-buffer runtime's registered destructors once; later calls
// do nothing. Only after corvane_terminate, when no message is used any more.
CORVANE_C_API void corvane_shutdown_protobuf_library();
