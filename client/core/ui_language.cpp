/*
 * Maps a locale code, or failing that the system's language, to an entry of one fixed table.
 * Lookups hand out references and pointers into that table, which stay valid because it never
 * changes. A code without an exact match goes on to the default lookup, which remembers its answer
 * only when the system language is not in the table either.
 */
#include "client/core/ui_language.h"

#include <atomic>

#include "client/log/log.h"

namespace corvane {

namespace {

// Insertion order is kept so that a Chinese system locale finds "zh_CN" first.
const std::vector<UiLanguage> g_languages = {
    {QLocale::English, QStringLiteral("en_US"), QStringLiteral("en")},
    {QLocale::Portuguese, QStringLiteral("pt_BR"), QStringLiteral("pt")},
    {QLocale::Spanish, QStringLiteral("es_ES"), QStringLiteral("es")},
    {QLocale::Korean, QStringLiteral("ko_KR"), QStringLiteral("ko")},
    {QLocale::Vietnamese, QStringLiteral("vi_VN"), QStringLiteral("vi")},
    {QLocale::Russian, QStringLiteral("ru_RU"), QStringLiteral("ru")},
    {QLocale::Chinese, QStringLiteral("zh_CN"), QStringLiteral("zh_Hans")},
    {QLocale::Chinese, QStringLiteral("zh_TW"), QStringLiteral("zh_Hant")},
    {QLocale::German, QStringLiteral("de_DE"), QStringLiteral("de")},
    {QLocale::Arabic, QStringLiteral("ar_SA"), QStringLiteral("ar")},
};

std::atomic<const UiLanguage*> g_fallback{nullptr};

// A function-local static, so the source exists before its first use and tests can replace it.
std::function<QLocale::Language()>& system_language() {
    static std::function<QLocale::Language()> source = [] { return QLocale::system().language(); };
    return source;
}

const UiLanguage* find_exact(const QString& code) {
    for (const auto& entry : g_languages) {
        if (entry.locale == code) {
            return &entry;
        }
    }
    return nullptr;
}

}  // namespace

const std::vector<UiLanguage>& supported_ui_languages() {
    return g_languages;
}

const UiLanguage& find_ui_language(const QString& code) {
    if (!code.isEmpty()) {
        if (const auto* entry = find_exact(code)) {
            return *entry;
        }
    }
    return default_ui_language();
}

// A remembered fallback comes before the system language. Example: with a French system no entry
// matches and en_US is stored; a later switch to German still gives en_US. A match is not stored,
// so German first and Korean later gives de_DE, then ko_KR.
const UiLanguage& default_ui_language() {
    if (const auto* remembered = g_fallback.load()) {
        return *remembered;
    }
    const auto language = system_language()();
    for (const auto& entry : g_languages) {
        if (entry.language == language) {
            return entry;
        }
    }
    const UiLanguage* fallback = find_exact(QStringLiteral("en_US"));
    if (fallback == nullptr) {
        Log::error("Default language not defined");
        fallback = &g_languages.front();
    }
    // Two threads falling back at once store the same entry.
    g_fallback.store(fallback);
    return *fallback;
}

// The assignment takes no lock, so no other thread may be looking up the default meanwhile.
void set_system_language_for_tests(std::function<QLocale::Language()> source) {
    system_language() = std::move(source);
}

void reset_ui_language_fallback_for_tests() {
    g_fallback.store(nullptr);
}

}  // namespace corvane
