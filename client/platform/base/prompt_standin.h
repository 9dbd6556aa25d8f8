#pragma once
// Stand-in prompt used until the start-up code installs the GUI one: it logs
// what would have been shown and answers as a user who declines (No, or OK
// where OK is the only button).

#include "client/platform/base/prompt.h"

namespace corvane {

class PromptStandin final : public Prompt {
public:
    MessageBoxAnswer message_box(const MessageBoxRequest& request) override;
    void show_error(const QString& title, const QString& message) override;
};

}  // namespace corvane
