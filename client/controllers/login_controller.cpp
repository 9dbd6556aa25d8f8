#include "client/controllers/login_controller.h"

#include <QTimer>
#include <QtConcurrent>

#include "client/app/app_status.h"
#include "client/app/client_base.h"
#include "client/app/corvane_app.h"
#include "client/core/qml_singletons.h"
#include "client/log/log.h"
#include "libcorvane/api/errors.h"
#include "libcorvane/api/start_progress.h"

namespace corvane {

LoginController::LoginController(QObject* parent)
    : QObject(parent), progress_canceled_(std::make_shared<std::atomic<bool>>(false)) {
    qRegisterMetaType<LoginFailureReason>("LoginController::LoginFailureReason");
    register_initial_data_meta_types();

    auto* app = CorvaneApp::instance();
    if (app == nullptr) {
        return;
    }
    connect(app, &CorvaneApp::checkUpdates, this, &LoginController::checkUpdates);
    connect(app, &CorvaneApp::started, this, &LoginController::appStarted);
    connect(app, &CorvaneApp::startNetworkMapAfterLogin, this, &LoginController::startNetworkMapAfterLogin);
    connect(app, &CorvaneApp::statusChanged, this, [this](AppStatus status) { on_app_status(int(status)); });
    connect(app, &CorvaneApp::onLogout, this, &LoginController::on_logout);
    connect(app, &CorvaneApp::loggedOut, this, [this] {
        auto* current = CorvaneApp::instance();
        emit loggedOut(forget_on_success_, current != nullptr && current->quitting());
    });
}

// Releases the members; the timer and the Discord objects go with the children.
LoginController::~LoginController() {
    // A query still running finds its cancellation; its result is dropped by
    // the guarded post.
    progress_canceled_->store(true);
}

LoginController* LoginController::create(QQmlEngine*, QJSEngine*) {
    return QmlSingletons::take<LoginController>();
}

void LoginController::onCloseRequested() {
    if (auto* app = CorvaneApp::instance()) {
        app->requestQuit(false);
    }
}

void LoginController::logout(bool flush_credentials) {
    forget_on_success_ = flush_credentials;
    if (auto* app = CorvaneApp::instance()) {
        app->logoutUser(flush_credentials);
    }
}

bool LoginController::shouldStartMinimized() const {
    auto* app = CorvaneApp::instance();
    return app != nullptr && app->startMinimized();
}

void LoginController::mainScreenShown() {
    if (auto* app = CorvaneApp::instance()) {
        emit app->mainScreenShown();
    }
}

void LoginController::set_login_status(const QString& text) {
    if (login_status_ == text) {
        return;
    }
    login_status_ = text;
    emit loginStatusChanged(login_status_);
}

void LoginController::set_login_progress(int value) {
    if (login_progress_ == value) {
        return;
    }
    login_progress_ = value;
    emit loginProgressChanged(value);
}

void LoginController::on_app_status(int status) {
    switch (AppStatus(status)) {
    case AppStatus::loading_apps:
        set_login_progress(80);
        set_login_status(tr("Loading apps"));
        break;
    case AppStatus::waiting_remote_config:
        set_login_progress(90);
        set_login_status(tr("Loading configuration"));
        break;
    default:
        break;
    }
}

void LoginController::cancel_progress_task() {
    progress_canceled_->store(true);
    progress_future_.cancel();
    // The task ends once its query has run or the client base is stopping;
    // the continuation only posts.
    progress_future_.waitForFinished();
}

void LoginController::on_logout() {
    // A sign-out ends a sign-in still in progress too: its start is given
    // up with the core, and nothing would end it later.
    stop_progress_updater();
    cancel_progress_task();
    public_key_.reset();
    stop_oauth2_flow();
}

void LoginController::restart_progress_updater() {
    if (progress_timer_ != nullptr) {
        progress_timer_->stop();
        progress_timer_->deleteLater();
    }
    progress_timer_ = new QTimer(this);
    last_stage_text_ = QStringLiteral("");
    connect(progress_timer_, &QTimer::timeout, this, &LoginController::progress_tick);
    progress_timer_->start(progress_interval_);
}

void LoginController::stop_progress_updater() {
    if (progress_timer_ == nullptr) {
        return;
    }
    progress_timer_->stop();
    progress_timer_->deleteLater();
    progress_timer_ = nullptr;
}

namespace {

// The pool task: one query of the core library's start progress.
std::optional<LoginProgressReading> query_start_progress(const std::shared_ptr<std::atomic<bool>>& canceled,
                                                         const std::shared_ptr<ClientBase>& base) {
    if (canceled->load() || !base) {
        return std::nullopt;
    }
    int code = -1;
    CORVANE_START_PROGRESS progress{};
    base->post_and_wait([&] { code = corvane_get_start_progress(&progress); });
    if (base->stopping()) {
        return std::nullopt;
    }
    if (code != 0) {
        Log::error(std::string("Cannot get start progress: ") + corvane_get_error_string(code));
        return std::nullopt;
    }
    if (progress.percent == 100) {
        return std::nullopt;
    }
    LoginProgressReading reading;
    reading.progress = std::min<int>(progress.percent, 79);
    reading.text = InitialData::text(progress.text, progress.length);
    return reading;
}

}  // namespace

void LoginController::progress_tick() {
    auto* app = CorvaneApp::instance();
    if (app == nullptr) {
        return;
    }
    // A fresh flag per task: a sign-out cancels the task that runs now, not the next one.
    progress_canceled_ = std::make_shared<std::atomic<bool>>(false);
    auto canceled = progress_canceled_;
    auto base = app->clientBase();
    QPointer<LoginController> guard(this);
    // The task posts its reading itself: a continuation attached with
    // then() may run twice when the task ends while it is being attached
    // (Qt 6.4).
    progress_future_ = QtConcurrent::run([canceled, base, guard] {
        const std::optional<LoginProgressReading> reading = query_start_progress(canceled, base);
        auto* current = CorvaneApp::instance();
        if (current == nullptr) {
            return;
        }
        // The guard is only read on the GUI thread.
        CorvaneApp::postToMainThread(current, [guard, reading] {
            if (guard) {
                guard->apply_progress(reading);
            }
        });
    });
    if (progress_timer_ != nullptr) {
        progress_timer_->stop();
    }
}

void LoginController::apply_progress(const std::optional<LoginProgressReading>& reading) {
    if (progress_timer_ != nullptr) {
        progress_timer_->start(progress_interval_);
    }
    if (!reading) {
        return;
    }
    if (reading->text != last_stage_text_) {
        if (Log::enabled()) {
            Log::debug("Login status: " + reading->text.toStdString());
        }
        last_stage_text_ = reading->text;
        set_login_status(reading->text);
    }
    set_login_progress(reading->progress);
}

}  // namespace corvane
