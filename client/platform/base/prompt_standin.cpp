#include "client/platform/base/prompt_standin.h"

#include "client/log/log.h"

namespace corvane {

MessageBoxAnswer PromptStandin::message_box(const MessageBoxRequest& request) {
    const auto answer =
        request.buttons == MessageBoxButtons::YesNo ? MessageBoxAnswer::No : MessageBoxAnswer::Ok;
    if (Log::enabled()) {
        Log::warning(boost::format("Message box without a user interface: %1% - %2% (answered %3%)") %
                     request.caption.toStdString() % request.text.toStdString() %
                     (answer == MessageBoxAnswer::No ? "No" : "OK"));
    }
    return answer;
}

void PromptStandin::show_error(const QString& title, const QString& message) {
    if (Log::enabled()) {
        Log::error(boost::format("Error: %1% - %2%") % title.toStdString() % message.toStdString());
    }
}

}  // namespace corvane
