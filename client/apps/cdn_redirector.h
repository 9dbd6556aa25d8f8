#pragma once
// One CDN redirection of an app ("[cdn] redirect <source> to <target>"), as
// the app drives it: started while the app is enabled, stopped while it is
// not. The packet diversion's game redirector implements it and does the
// packet work.
//
// Threads: start and stop run on the GUI thread.

#include <memory>

namespace corvane {

class DomainNameService;

class CdnRedirector {
public:
    virtual ~CdnRedirector() = default;

    // Only the first start after a stop does anything.
    virtual void start(const std::shared_ptr<DomainNameService>& dns) = 0;
    virtual void stop() = 0;
};

}  // namespace corvane
