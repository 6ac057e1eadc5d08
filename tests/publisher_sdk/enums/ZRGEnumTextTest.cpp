/*
 * Pins the numbers and names of the SDK enums and the rules for turning text back into them. Name
 * gives a member's text, FromName accepts exactly such a text, Parse also takes a decimal number,
 * and ParseDecimal holds the rules for numbers alone. Text that does not fit yields an empty
 * optional instead of a default member.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "publisher_sdk/enums/ZRGEnumText.h"

namespace zrg {
namespace {

// These numbers are fixed by the test because a member inserted or moved in an enum would shift
// its neighbours silently. The digit in a name is no guide to the value: IV7 is 6 and iv8 is 7.
TEST(ZRGEnumTextTest, MembersCarryTheirValues) {
    EXPECT_EQ(static_cast<int>(ZRGRVPositionName::RV_GetBox), 6);
    EXPECT_EQ(static_cast<int>(ZRGIVAdPositionName::IV_Back), 5);
    EXPECT_EQ(static_cast<int>(IVADType::IV7), 6);
    EXPECT_EQ(static_cast<int>(IVADType::iv8), 7);
    EXPECT_EQ(static_cast<int>(IVADType::MAX), 8);
    EXPECT_EQ(static_cast<int>(ZRGBannerAlign::BannerCenterBottomAlign), 34);
    EXPECT_EQ(static_cast<int>(ZRGBannerAlign::BannerCenterTopAlign), 10);
    EXPECT_EQ(static_cast<int>(AppChannel::PJ000), 16);
    EXPECT_EQ(static_cast<int>(AppChannel::AndroidRoot), 10000);
    EXPECT_EQ(static_cast<int>(AdShowFailCodeType::AdIsReadyCannotShow), 59);
    EXPECT_EQ(static_cast<int>(CommonCallbackCode::FirebaseOnlineParamGet_Failed), 990002);
    EXPECT_EQ(static_cast<int>(SegmentType::Other9), 12);
    EXPECT_EQ(static_cast<int>(FunctionType::Function_other3), 7);
}

// The text is the member's own spelling, odd case and misspellings included, so renaming a member
// changes what is sent.
TEST(ZRGEnumTextTest, ValuesCrossAsTheirMemberNames) {
    EXPECT_EQ(ZRGEnumText::Name(ZRGRVPositionName::RV_GetBox), "RV_GetBox");
    EXPECT_EQ(ZRGEnumText::Name(ZRGRVPositionName::RV_RelifeMonster), "RV_RelifeMonster");
    EXPECT_EQ(ZRGEnumText::Name(ZRGIVAdPositionName::IV_Fail), "IV_Fail");
    EXPECT_EQ(ZRGEnumText::Name(IVADType::iv8), "iv8");
    EXPECT_EQ(ZRGEnumText::Name(StageResult::StageSucc), "StageSucc");
    EXPECT_EQ(ZRGEnumText::Name(TrackingEventType::FirstOperateGame), "FirstOperateGame");
    EXPECT_EQ(ZRGEnumText::Name(AppChannel::AndroidRoot), "AndroidRoot");
    EXPECT_EQ(ZRGEnumText::Name(ZRGParamKey::UserGroup), "UserGroup");
    EXPECT_EQ(ZRGEnumText::Name(FunctionType::Function_talp), "Function_talp");
    // A value without a member gives its decimal digits.
    EXPECT_EQ(ZRGEnumText::Name(static_cast<FunctionType>(42)), "42");
    EXPECT_EQ(ZRGEnumText::Name(static_cast<CommonCallbackCode>(-5)), "-5");
}

TEST(ZRGEnumTextTest, NamesReadBackOnlyExactly) {
    EXPECT_EQ(ZRGEnumText::FromName<FunctionType>("Function_talp"), FunctionType::Function_talp);
    EXPECT_EQ(ZRGEnumText::FromName<FunctionType>("Function_other2"), FunctionType::Function_other2);
    // Wrong case, a trailing space and the empty text all fail. The text "1" fails too: numbers
    // are accepted by Parse, not by FromName.
    for (const char* text : {"function_talp", "FUNCTION_TALP", "Function_talp ", "", "1"})
        EXPECT_FALSE(ZRGEnumText::FromName<FunctionType>(text).has_value()) << "'" << text << "'";
}

TEST(ZRGEnumTextTest, ChannelsParseByNameOrNumber) {
    const struct {
        const char* text;
        std::optional<AppChannel> channel;
    } cases[] = {
        {"GooglePlay", AppChannel::GooglePlay},
        {"AndroidRoot", AppChannel::AndroidRoot},
        {"3", AppChannel::GooglePlay},
        {"10000", AppChannel::AndroidRoot},
        {"42", static_cast<AppChannel>(42)},  // a number need not be a member
        {" 7 ", AppChannel::OP004},
        {"+5", AppChannel::GW002},
        {"-1", static_cast<AppChannel>(-1)},
        {"googleplay", std::nullopt},
        {"", std::nullopt},
        {"3x", std::nullopt},
        {"--3", std::nullopt},
        {"+-3", std::nullopt},
        {"2147483648", std::nullopt},
    };
    // A number needs no matching member, so "42" succeeds, but it must fit 32 signed bits:
    // "2147483648" is one past the maximum and fails. Spaces around a number and a single sign are
    // allowed, while a second sign or trailing letters spoil the whole text. The message quotes
    // the text so that a failing case can be told from the others.
    for (const auto& c : cases)
        EXPECT_EQ(ZRGEnumText::Parse<AppChannel>(c.text), c.channel) << "'" << c.text << "'";
}

TEST(ZRGEnumTextTest, DecimalTextsAllowSignAndSurroundingSpace) {
    EXPECT_EQ(ZRGEnumText::ParseDecimal("0"), 0);
    EXPECT_EQ(ZRGEnumText::ParseDecimal("\t-12\n"), -12);
    // The lowest value is a case of its own, since its digits without the sign exceed the positive
    // range by one.
    EXPECT_EQ(ZRGEnumText::ParseDecimal("-2147483648"), std::numeric_limits<std::int32_t>::min());
    EXPECT_FALSE(ZRGEnumText::ParseDecimal("   ").has_value());
    EXPECT_FALSE(ZRGEnumText::ParseDecimal("true").has_value());
    // Space is allowed around the number but not within it, and a sign needs at least one digit
    // after it.
    EXPECT_FALSE(ZRGEnumText::ParseDecimal("1 2").has_value());
    EXPECT_FALSE(ZRGEnumText::ParseDecimal("+").has_value());
}

}  // namespace
}  // namespace zrg
