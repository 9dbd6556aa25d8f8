#pragma once

namespace libcorvane {

// OpenSSL writes to its sockets without MSG_NOSIGNAL, so a peer that closed
// would raise SIGPIPE and end the host process. Every thread of ours that
// writes through OpenSSL blocks the signal first; the write then fails with
// EPIPE instead. Cheap to call again.
void block_sigpipe_on_this_thread() noexcept;

}  // namespace libcorvane
