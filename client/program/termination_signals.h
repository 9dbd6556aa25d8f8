#pragma once
// SIGTERM and SIGINT as the program takes them: they end the event loop as
// closing the window does, so that the quit runs in order (the sign-out, the
// proxy's stop, the store, the log and the crash reporter).
//
// Threads: installed on the GUI thread, once, before its event loop runs.

class QCoreApplication;

namespace corvane {

void quit_on_termination_signals(QCoreApplication& app);

}  // namespace corvane
