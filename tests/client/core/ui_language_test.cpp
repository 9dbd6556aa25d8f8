#include "client/core/static_defaults.h"
#include "client/core/ui_language.h"

#include <gtest/gtest.h>

using namespace corvane;

namespace {

class UiLanguageTest : public ::testing::Test {
protected:
    void use_system(QLocale::Language language) {
        set_system_language_for_tests([language] { return language; });
    }
    void TearDown() override {
        reset_ui_language_fallback_for_tests();
        set_system_language_for_tests([] { return QLocale::system().language(); });
    }
};

TEST_F(UiLanguageTest, TableHoldsTheTenLocalesInOrder) {
    QStringList codes;
    for (const auto& entry : supported_ui_languages()) {
        codes << entry.locale + "/" + entry.client_language;
    }
    EXPECT_EQ(codes.join(' ').toStdString(),
              "en_US/en pt_BR/pt es_ES/es ko_KR/ko vi_VN/vi ru_RU/ru zh_CN/zh_Hans zh_TW/zh_Hant de_DE/de ar_SA/ar");
}

TEST_F(UiLanguageTest, ExactCodesOnlyElseTheDefault) {
    use_system(QLocale::German);
    EXPECT_EQ(find_ui_language("pt_BR").client_language, "pt");
    EXPECT_EQ(find_ui_language("zh_TW").client_language, "zh_Hant");
    for (const char* code : {"", "en", "EN_US", "pt_br"}) {
        EXPECT_EQ(find_ui_language(code).locale, "de_DE") << code;
    }
}

TEST_F(UiLanguageTest, UnsupportedSystemLanguageFallsBackToEnglishForGood) {
    use_system(QLocale::French);
    EXPECT_EQ(default_ui_language().locale, "en_US");
    use_system(QLocale::German);  // remembered fallback wins
    EXPECT_EQ(default_ui_language().locale, "en_US");
}

TEST_F(UiLanguageTest, SupportedSystemLanguageIsAskedAgainEachTime) {
    use_system(QLocale::German);
    EXPECT_EQ(default_ui_language().locale, "de_DE");
    use_system(QLocale::Chinese);
    EXPECT_EQ(default_ui_language().locale, "zh_CN");
    use_system(QLocale::Portuguese);
    EXPECT_EQ(default_ui_language().locale, "pt_BR");
}

TEST(StaticDefaults, TablesHoldTheirFixedContents) {
    ASSERT_EQ(network_reset_commands.size(), 13u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(network_reset_commands[i].program, "ipconfig");
    EXPECT_EQ(network_reset_commands[2].arguments, QStringList{"/flushdns"});
    EXPECT_EQ(network_reset_commands[12].arguments, (QStringList{"int", "teredo", "reset"}));
    EXPECT_EQ(traffic_shaper_exception_keys, (std::vector<QString>{"name", "type", "path"}));
    EXPECT_EQ(power_plan_name.size(), 30u);
    // One process name per line.
    const QStringList kept = ram_cleanup_whitelist.split('\n', Qt::SkipEmptyParts);
    EXPECT_GT(kept.size(), 1);
    for (const auto& name : kept) EXPECT_FALSE(name.contains("\\n")) << name.toStdString();
}

}  // namespace
