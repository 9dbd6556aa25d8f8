#include "client/app/startup_platform.h"

#include <QGuiApplication>
#include <QMessageBox>

#include "client/app/corvane_app.h"
#include "client/app/diagnostics.h"
#include "client/platform/base/diagnostics_sink.h"
#include "client/platform/base/prompt.h"
#include "client/platform/base/win_constants.h"
#include "client/platform/process/named_mutex.h"
#include "client/platform/system/system_info.h"
#include "client/platform/system/window_system.h"

#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace corvane {

namespace {

class MutexGuard final : public SingleInstanceGuard {
public:
    explicit MutexGuard(std::unique_ptr<NamedMutex> mutex) : mutex_(std::move(mutex)) {}

private:
    std::unique_ptr<NamedMutex> mutex_;
};

class MessageBoxPrompt final : public Prompt {
public:
    MessageBoxAnswer message_box(const MessageBoxRequest& request) override {
        QMessageBox::Icon icon = QMessageBox::Information;
        switch (request.icon) {
        case MessageBoxIcon::Information: icon = QMessageBox::Information; break;
        case MessageBoxIcon::Warning: icon = QMessageBox::Warning; break;
        case MessageBoxIcon::Error: icon = QMessageBox::Critical; break;
        case MessageBoxIcon::Question: icon = QMessageBox::Question; break;
        }
        const bool yes_no = request.buttons == MessageBoxButtons::YesNo;
        QMessageBox box(icon, request.caption, request.text,
                        yes_no ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok);
        const int answer = box.exec();
        if (!yes_no) return MessageBoxAnswer::Ok;
        return answer == QMessageBox::Yes ? MessageBoxAnswer::Yes : MessageBoxAnswer::No;
    }

    void show_error(const QString& title, const QString& message) override {
        if (auto* app = CorvaneApp::instance()) {
            app->showError(title, message);
        }
    }
};

}  // namespace

std::unique_ptr<SingleInstanceGuard> acquire_single_instance() {
    auto mutex = std::make_unique<NamedMutex>(L"Global\\{40a0c09c-965f-4cc1-9c33-27055e8d75c4}");
    if (!mutex->acquired()) {
        return nullptr;
    }
    return std::make_unique<MutexGuard>(std::move(mutex));
}

std::string raise_process_priority() {
    // Windows raises the whole process to the real-time class and its core
    // I/O thread above that. Linux has no classes, and every thread made
    // after a nice change (Qt's, the crash handler's) would inherit it: the
    // process keeps its nice value and the core I/O thread alone is raised
    // when it starts (ClientBase). Said here: whether that raise is allowed.
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3]{};
    const bool nice_capability = ::syscall(SYS_capget, &header, data) == 0 &&
                                 (data[CAP_SYS_NICE / 32].effective & (1u << (CAP_SYS_NICE % 32))) != 0;
    rlimit limit{};
    const bool nice_limit = ::getrlimit(RLIMIT_NICE, &limit) == 0 && limit.rlim_cur >= 40;  // nice -20
    if (nice_capability || nice_limit) {
        return {};
    }
    return "Failed to increase process priority: not allowed; the core I/O thread runs at normal priority";
}

std::vector<NetworkAdapterInfo> physical_network_adapters() {
    std::vector<NetworkAdapterInfo> adapters;
    for (const auto& adapter : get_physical_network_adapters()) {
        adapters.push_back(
            {QString::fromStdWString(adapter.device_id), QString::fromStdWString(adapter.product_name)});
    }
    return adapters;
}

void connect_platform_seams() {
    Prompt::install(std::make_shared<MessageBoxPrompt>());
    // On an X display the overlay follows its windows; elsewhere (offscreen)
    // the model's desktop stands in.
    if (QGuiApplication::platformName() == QStringLiteral("xcb")) {
        WindowSystem::install(std::make_shared<XcbWindowSystem>());
    }
    DiagnosticsSink::install([](const char* type, const std::string& payload) { Diagnostics::send(type, payload); });
}

}  // namespace corvane
