/*
 * Checks the parsing of term files, the lookup of texts by term and language, the filling of
 * parameters, line breaking, and the choice of a language from flag, setting and locale. Most
 * lookups run on small inline JSON parsed by Load, with the choices for a single call packed by
 * Options. Where log messages are counted, a CaptureSink is created before the calls that should
 * produce them. The language tests set environment variables of the whole process and remove
 * LC_ALL at their end.
 */
#include "platform/localization/Localization.h"

#include <gtest/gtest.h>

#include "platform/log/CaptureSink.h"

namespace platform {
namespace {

// Every field spelled out: designated initialisers that skip fields trip -Wextra.
TranslateOptions Options(int maxLineLength, std::map<std::string, std::string, std::less<>> parameters = {},
                         std::optional<Language> language = std::nullopt) {
    // A line length of 0 means no breaking, and an empty language means the one currently set on
    // the Localization.
    TranslateOptions options;
    options.maxLineLength = maxLineLength;
    options.parameters = std::move(parameters);
    options.language = language;
    return options;
}

// For text that should parse. If it does not, the error is recorded and an empty Localization is
// returned, so the calling test never reads a value that is not there.
Localization Load(std::string_view text) {
    Result<Localization> load = Localization::Parse(text, "terms.json");
    EXPECT_TRUE(load) << load.error().message;
    return load ? std::move(load).value() : Localization();
}

TEST(LocalizationTest, TheShippedTermsNameTheirLanguageAndTheVideoMessage) {
    Result<Localization> load = Localization::LoadFile(Localization::DefaultFile());
    ASSERT_TRUE(load) << load.error().message;
    Localization& terms = *load;
    terms.SetCurrentLanguage(Language::Chinese);
    EXPECT_EQ(terms.Translate("Lang"), "CN");
    terms.SetCurrentLanguage(Language::English);
    EXPECT_EQ(terms.Translate("Lang"), "EN");
    EXPECT_TRUE(terms.Translate("NoVideoYet").has_value());
    // English is current here, so this compares it with the Chinese text asked for in a single
    // call.
    EXPECT_NE(terms.Translate("NoVideoYet"),
              terms.Translate("NoVideoYet", Options(0, {}, Language::Chinese)));
}

TEST(LocalizationTest, AnUnknownTermOrAMissingLanguageGivesNoText) {
    Localization terms = Load(R"({"OnlyEnglish": {"en": "hello"}})");
    terms.SetCurrentLanguage(Language::English);
    EXPECT_EQ(terms.Translate("Missing"), std::nullopt);
    // Terms are matched by exact case.
    EXPECT_EQ(terms.Translate("onlyenglish"), std::nullopt);
    EXPECT_EQ(terms.Translate("OnlyEnglish"), "hello");
    // The term exists but has no Chinese text, and the English one is not used in its place.
    EXPECT_EQ(terms.Translate("OnlyEnglish", Options(0, {}, Language::Chinese)), std::nullopt);
}

TEST(LocalizationTest, AScreenShowsTheTermOfAMissingTextAndTheMissIsReportedOncePerLanguage) {
    Localization terms = Load(R"({"OnlyEnglish": {"en": "hello"}})");
    terms.SetCurrentLanguage(Language::Chinese);
    CaptureSink capture;
    EXPECT_EQ(terms.TextOrTerm("OnlyEnglish"), "OnlyEnglish");
    EXPECT_EQ(terms.TextOrTerm("OnlyEnglish"), "OnlyEnglish");
    EXPECT_EQ(terms.TextOrTerm("Missing", Options(0, {}, Language::English)), "Missing");
    EXPECT_EQ(terms.TextOrTerm("OnlyEnglish", Options(0, {}, Language::English)), "hello");
    const std::vector<std::string> errors = capture.Messages(LogLevel::Error);
    // Four calls leave two errors: the second Chinese miss of "OnlyEnglish" is a repeat, and the
    // last call finds its text.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("terms.json"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("zh text for term \"OnlyEnglish\""), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("en text for term \"Missing\""), std::string::npos) << errors[1];
}

TEST(LocalizationTest, OptionsApplyParametersThenBreakLongLines) {
    Localization terms = Load(R"({
        "Greeting": {"en": "Hello {name}, level {level} {unknown}", "zh": "你好{name}，欢迎来到第{level}关"},
        "Plain": {"en": "one two three four\nfive"}
    })");
    terms.SetCurrentLanguage(Language::English);
    const std::map<std::string, std::string, std::less<>> values = {{"name", "Ann"}, {"level", "3"}};

    // Without parameters the placeholders stay as written; with them, a name that has no value,
    // such as {unknown}, still does.
    EXPECT_EQ(terms.Translate("Greeting"), "Hello {name}, level {level} {unknown}");
    EXPECT_EQ(terms.Translate("Greeting", Options(0, values)), "Hello Ann, level 3 {unknown}");
    // Filling comes first: "Hello {name}," is 13 characters and over the limit, but "Hello Ann,"
    // is 10 and fits, while adding " level" would make 16.
    EXPECT_EQ(terms.Translate("Greeting", Options(12, values)), "Hello Ann,\nlevel 3\n{unknown}");
    // "three four" would be 10 characters, one too many. The line break already in the text is
    // kept.
    EXPECT_EQ(terms.Translate("Plain", Options(9)), "one two\nthree\nfour\nfive");
    // A word longer than the limit is cut, so "three" becomes "thr" and "ee".
    EXPECT_EQ(terms.Translate("Plain", Options(3)), "one\ntwo\nthr\nee\nfou\nr\nfiv\ne");
    // Chinese has no spaces: lines break after the limit's count of characters, not bytes.
    EXPECT_EQ(terms.Translate("Greeting", Options(5, values, Language::Chinese)),
              "你好Ann\n，欢迎来到\n第3关");
}

TEST(LocalizationTest, ABadTermsFileNamesTheFileAndTheTerm) {
    // The field tells how deep the problem lies: empty for the whole document, "A" for a term that
    // is not an object, "A.en" for one language of it. A locale name such as "zh_CN" is no valid
    // language key.
    const struct {
        const char* text;
        const char* mentions;
        Error::Kind kind;
        const char* field;
    } cases[] = {
        {"[1]", "not a JSON object", Error::Kind::WrongType, ""},
        {"{\"A\": ", "not a JSON object", Error::Kind::Malformed, ""},
        {R"({"A": "text"})", "term \"A\"", Error::Kind::WrongType, "A"},
        {R"({"A": {"fr": "bonjour"}})", "\"fr\"", Error::Kind::WrongType, "A.fr"},
        {R"({"A": {"zh_CN": "x"}})", "\"zh_CN\"", Error::Kind::WrongType, "A.zh_CN"},
        {R"({"A": {"en": 5}})", "language \"en\" is not text", Error::Kind::WrongType, "A.en"},
    };
    for (const auto& c : cases) {
        const Result<Localization> load = Localization::Parse(c.text, "assets/x.json");
        ASSERT_FALSE(load) << c.text;
        const Error& error = load.error();
        EXPECT_EQ(error.kind, c.kind) << error.message;
        EXPECT_EQ(error.source, "assets/x.json");
        EXPECT_EQ(error.field, c.field) << error.message;
        EXPECT_NE(error.message.find("assets/x.json"), std::string::npos) << error.message;
        EXPECT_NE(error.message.find(c.mentions), std::string::npos) << error.message;
    }
    const Result<Localization> missing = Localization::LoadFile("/nonexistent/terms.json");
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.error().kind, Error::Kind::Missing);
    EXPECT_NE(missing.error().message.find("/nonexistent/terms.json"), std::string::npos);
}

TEST(LanguageTest, FlagBeatsSettingBeatsLocaleBeatsEnglish) {
    struct Case {
        const char* flag;
        const char* setting;
        const char* lcAll;
        const char* lang;
        Language expected;
    };
    // An unknown flag is passed over, so "fr" gives way to the setting "cn". An empty LC_ALL lets
    // LANG decide, but "C" is a value: it hides the Chinese LANG and leads to English.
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
        // By POSIX rules LC_MESSAGES ranks between LC_ALL and LANG, so a value inherited from the
        // shell must not remain.
        unsetenv("LC_MESSAGES");
        setenv("LANG", c.lang, 1);
        EXPECT_EQ(ChooseLanguage(c.flag, c.setting), c.expected)
            << c.flag << "|" << c.setting << "|" << c.lcAll;
    }
    unsetenv("LC_ALL");
}

TEST(LanguageTest, AFlagNamingNoOfferedLanguageIsReported) {
    CaptureSink log;
    // A Chinese locale makes falling through to the locale distinguishable from the English
    // default.
    setenv("LC_ALL", "zh_CN.UTF-8", 1);
    EXPECT_EQ(ChooseLanguage("klingon", ""), Language::Chinese);
    EXPECT_EQ(log.Count(LogLevel::Warning, "\"klingon\""), 1);
    unsetenv("LC_ALL");
}

}  // namespace
}  // namespace platform
