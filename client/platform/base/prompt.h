#pragma once
// The one seam for everything this layer shows the user: modal message boxes
// (which block until answered) and the application's error dialog. The
// program installs its GUI prompt at start-up; tests install a scripted one,
// so nothing ever blocks a test.

#include <QString>

#include <memory>

namespace corvane {

enum class MessageBoxIcon { Information, Warning, Error, Question };
enum class MessageBoxButtons { Ok, YesNo };
enum class MessageBoxAnswer { Ok, Yes, No };

struct MessageBoxRequest {
    QString caption;
    QString text;
    MessageBoxIcon icon = MessageBoxIcon::Information;
    MessageBoxButtons buttons = MessageBoxButtons::Ok;
};

class Prompt {
public:
    virtual ~Prompt() = default;

    // A modal message box without owner window; returns the user's answer.
    virtual MessageBoxAnswer message_box(const MessageBoxRequest& request) = 0;
    // Queues the application's error dialog; does not wait.
    virtual void show_error(const QString& title, const QString& message) = 0;

    // The installed prompt (PromptStandin until one is installed).
    static std::shared_ptr<Prompt> current();
    // Installs a prompt; null puts the stand-in back. Start-up and tests only.
    static void install(std::shared_ptr<Prompt> prompt);
};

}  // namespace corvane
