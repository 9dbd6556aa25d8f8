#pragma once
// What every in-process flow program gives its QML engine before its own
// controllers.

class QQmlContext;
class QQmlEngine;

namespace corvane {
class LoginController;
}

namespace corvane::flow {

// The module's import paths, the engine's warnings as log lines (which the
// run counts as failures), and the controllers every signed-in page reads —
// errors, login, app, tutorial state, profile — made on the engine as the
// program makes them. `login` replaces the plain login controller where a
// flow configures its own. Returns the root context for the flow's own
// additions.
QQmlContext* prepare_engine(QQmlEngine* engine, LoginController* login = nullptr);

}  // namespace corvane::flow
