#include "platform/localization/Localization.h"

#include <gtest/gtest.h>

#include "platform/log/CaptureSink.h"

namespace platform {
namespace {

// Every field spelled out: designated initialisers that skip fields trip -Wextra.
TranslateOptions Options(int maxLineLength, std::map<std::string, std::string, std::less<>> parameters = {},
                         std::optional<Language> language = std::nullopt) {
    TranslateOptions options;
    options.maxLineLength = maxLineLength;
    options.parameters = std::move(parameters);
    options.language = language;
    return options;
}

Localization Load(std::string_view text) {
    LocalizationLoad load = Localization::Parse(text, "terms.json");
    EXPECT_TRUE(load.terms.has_value()) << load.error;
    return load.terms ? std::move(*load.terms) : Localization();
}

TEST(LocalizationTest, TheShippedTermsNameTheirLanguageAndTheVideoMessage) {
    LocalizationLoad load = Localization::LoadFile(Localization::DefaultFile());
    ASSERT_TRUE(load.terms.has_value()) << load.error;
    Localization& terms = *load.terms;
    terms.SetCurrentLanguage(Language::Chinese);
    EXPECT_EQ(terms.Translate("Lang"), "CN");
    terms.SetCurrentLanguage(Language::English);
    EXPECT_EQ(terms.Translate("Lang"), "EN");
    EXPECT_TRUE(terms.Translate("NoVideoYet").has_value());
    EXPECT_NE(terms.Translate("NoVideoYet"),
              terms.Translate("NoVideoYet", Options(0, {}, Language::Chinese)));
}

TEST(LocalizationTest, AnUnknownTermOrAMissingLanguageGivesNoText) {
    Localization terms = Load(R"({"OnlyEnglish": {"en": "hello"}})");
    terms.SetCurrentLanguage(Language::English);
    EXPECT_EQ(terms.Translate("Missing"), std::nullopt);
    EXPECT_EQ(terms.Translate("onlyenglish"), std::nullopt);
    EXPECT_EQ(terms.Translate("OnlyEnglish"), "hello");
    EXPECT_EQ(terms.Translate("OnlyEnglish", Options(0, {}, Language::Chinese)), std::nullopt);
}

TEST(LocalizationTest, OptionsApplyParametersThenBreakLongLines) {
    Localization terms = Load(R"({
        "Greeting": {"en": "Hello {name}, level {level} {unknown}", "zh": "你好{name}，欢迎来到第{level}关"},
        "Plain": {"en": "one two three four\nfive"}
    })");
    terms.SetCurrentLanguage(Language::English);
    const std::map<std::string, std::string, std::less<>> values = {{"name", "Ann"}, {"level", "3"}};

    EXPECT_EQ(terms.Translate("Greeting"), "Hello {name}, level {level} {unknown}");
    EXPECT_EQ(terms.Translate("Greeting", Options(0, values)), "Hello Ann, level 3 {unknown}");
    EXPECT_EQ(terms.Translate("Greeting", Options(12, values)), "Hello Ann,\nlevel 3\n{unknown}");
    EXPECT_EQ(terms.Translate("Plain", Options(9)), "one two\nthree\nfour\nfive");
    EXPECT_EQ(terms.Translate("Plain", Options(3)), "one\ntwo\nthr\nee\nfou\nr\nfiv\ne");
    // Chinese has no spaces: lines break after the limit's count of characters, not bytes.
    EXPECT_EQ(terms.Translate("Greeting", Options(5, values, Language::Chinese)),
              "你好Ann\n，欢迎来到\n第3关");
}

TEST(LocalizationTest, ABadTermsFileNamesTheFileAndTheTerm) {
    const std::pair<const char*, const char*> cases[] = {
        {"[1]", "not a JSON object"},
        {"{\"A\": ", "not a JSON object"},
        {R"({"A": "text"})", "term \"A\""},
        {R"({"A": {"fr": "bonjour"}})", "\"fr\""},
        {R"({"A": {"zh_CN": "x"}})", "\"zh_CN\""},
        {R"({"A": {"en": 5}})", "language \"en\" is not text"},
    };
    for (const auto& [text, mentions] : cases) {
        const LocalizationLoad load = Localization::Parse(text, "assets/x.json");
        EXPECT_FALSE(load.terms.has_value()) << text;
        EXPECT_NE(load.error.find("assets/x.json"), std::string::npos) << load.error;
        EXPECT_NE(load.error.find(mentions), std::string::npos) << load.error;
    }
    EXPECT_NE(Localization::LoadFile("/nonexistent/terms.json").error.find("/nonexistent/terms.json"),
              std::string::npos);
}

TEST(LanguageTest, FlagBeatsSettingBeatsLocaleBeatsEnglish) {
    struct Case {
        const char* flag;
        const char* setting;
        const char* lcAll;
        const char* lang;
        Language expected;
    };
    const Case cases[] = {
        {"zh", "en", "en_US.UTF-8", "en_US.UTF-8", Language::Chinese},
        {"", "EN", "zh_CN.UTF-8", "", Language::English},
        {"fr", "cn", "", "", Language::Chinese},
        {"", "", "zh_TW.UTF-8", "en_GB", Language::Chinese},
        {"", "", "", "zh_CN.UTF-8", Language::Chinese},
        {"", "", "C", "zh_CN.UTF-8", Language::English},
        {"", "", "", "de_DE", Language::English},
    };
    for (const Case& c : cases) {
        setenv("LC_ALL", c.lcAll, 1);
        unsetenv("LC_MESSAGES");
        setenv("LANG", c.lang, 1);
        EXPECT_EQ(ChooseLanguage(c.flag, c.setting), c.expected)
            << c.flag << "|" << c.setting << "|" << c.lcAll;
    }
    unsetenv("LC_ALL");
}

TEST(LanguageTest, AFlagNamingNoOfferedLanguageIsReported) {
    CaptureSink log;
    setenv("LC_ALL", "zh_CN.UTF-8", 1);
    EXPECT_EQ(ChooseLanguage("klingon", ""), Language::Chinese);
    EXPECT_EQ(log.Count(LogLevel::Warning, "\"klingon\""), 1);
    unsetenv("LC_ALL");
}

}  // namespace
}  // namespace platform
