#pragma once
// The user-interface languages the client offers and the lookups that turn a
// stored locale code into one of them.

#include <QLocale>
#include <QString>

#include <functional>
#include <vector>

namespace corvane {

struct UiLanguage {
    QLocale::Language language;
    QString locale;           // "pt_BR": the key and the value stored in settings
    QString client_language;  // "pt": what the client reports as its language
};

// The ten supported languages in their fixed order; built before main and
// never changed.
const std::vector<UiLanguage>& supported_ui_languages();

// The entry whose locale equals the code exactly (case-sensitive); an empty
// or unknown code gives default_ui_language().
const UiLanguage& find_ui_language(const QString& code);

// The first entry whose language is the system locale's language (asked again
// at each call); otherwise "en_US", remembered for the rest of the process.
const UiLanguage& default_ui_language();

// Tests only: the system language source and the remembered fallback.
void set_system_language_for_tests(std::function<QLocale::Language()> source);
void reset_ui_language_fallback_for_tests();

}  // namespace corvane
