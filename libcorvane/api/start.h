#pragma once
// corvane_start: signs the user in and loads the catalogue. It checks the
// options, builds the login request and queues the first request, then
// returns; the rest runs as a chain of web-service completions on the host's
// I/O thread and ends, once, in the options' on_completed.

#include <memory>

#include "libcorvane/api/errors.h"
#include "libcorvane/api/export.h"
#include "libcorvane/api/startup_options.h"

// Success once the first request is queued; otherwise why the start could not begin.
CORVANE_C_API libcorvane::Error corvane_start(const std::shared_ptr<libcorvane::StartupOptions>& options);
