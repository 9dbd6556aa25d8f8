#include "client/platform/base/prompt.h"

#include "client/platform/base/prompt_standin.h"

#include <atomic>

namespace corvane {

namespace {

std::shared_ptr<Prompt>& installed() {
    static std::shared_ptr<Prompt> prompt = std::make_shared<PromptStandin>();
    return prompt;
}

}  // namespace

std::shared_ptr<Prompt> Prompt::current() {
    return std::atomic_load(&installed());
}

void Prompt::install(std::shared_ptr<Prompt> prompt) {
    if (!prompt) {
        prompt = std::make_shared<PromptStandin>();
    }
    std::atomic_store(&installed(), std::move(prompt));
}

}  // namespace corvane
