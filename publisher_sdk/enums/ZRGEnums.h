/*
 * Gives each shared enumeration fixed 32-bit values and a compile-time table that pairs its
 * members with their spelled names. ZRGEnumText walks that table pair by pair, comparing values to
 * find a name and names to find a value. Since the text is the source spelling, renaming a member
 * changes what crosses to the SDK by name, and renumbering changes what crosses as an integer. A
 * new member needs two edits, one in the enumeration and one in its table.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

namespace zrg {

// The vocabulary the game and every layer of the bridge share. Placements, configuration keys
// and function keys cross to the SDK as member names; the other kinds as their integer values.
// ZRGEnumMembers<E> lists each enumeration's members for the name conversions of ZRGEnumText.h.

/// Interstitial placement.
enum class ZRGIVAdPositionName : std::int32_t {
    Game_Autoiv = 0,
    IV_Success = 1,
    IV_Fail = 2,
    IV_Retry = 3,
    IV_NextLevel = 4,
    IV_Back = 5
};

/// Rewarded-video placement.
enum class ZRGRVPositionName : std::int32_t {
    RV_GetDoubleCoin = 0,
    // RV_GetTips and RV_Get_Tips are two placements, not two spellings of one: matching is exact,
    // so "RV_GetTips" gives 1 and "RV_Get_Tips" gives 2.
    RV_GetTips = 1,
    RV_Get_Tips = 2,
    RV_Get_Skip = 3,
    RV_Get_Revive = 4,
    RV_Get_SpecialLevel = 5,
    RV_GetBox = 6,
    RV_RelifeMonster = 7,
};

/// Native-advert placement.
enum class ZRGNativePositionName : std::int32_t { Native_Stage_Success = 0, Native_Stage_Fail = 1 };

/// Banner position.
enum class ZRGBannerAlign : std::int32_t { BannerCenterBottomAlign = 34, BannerCenterTopAlign = 10 };

/// Interstitial kind.
enum class IVADType : std::int32_t {
    IV1 = 0,
    IV2 = 1,
    IV3 = 2,
    IV4 = 3,
    IV5 = 4,
    IV6 = 5,
    IV7 = 6,
    // The lower-case spelling counts: Parse<IVADType>("iv8") gives 7, while "IV8" matches no name,
    // is no number either and gives none.
    iv8 = 7,
    // One past the last kind (0 to 7), so it equals their number, 8; a kind added with the value 8
    // would have to move it.
    MAX = 8
};

/// Level outcome reported with a level end.
enum class StageResult : std::int32_t { StageSucc = 0, StageFail = 1, StageRetry = 2, StageBack = 3 };

// Values run from 0 without gaps, and Max = 3 equals the number of events before it. Max is in the
// name table too, so Name gives "Max" for 3.
enum class TrackingEventType : std::int32_t { GuildStart = 0, GuildEnd = 1, FirstOperateGame = 2, Max = 3 };

/// Why an advert could not be shown, as the SDK reports it.
enum class AdShowFailCodeType : std::int32_t {
    // The codes start at 57, so a zero-initialised value is no member; Name would give "0" for it.
    AdShowFailReal = 57,
    AdIsNotReady = 58,
    AdIsReadyCannotShow = 59
};

/// General SDK result.
enum class CommonCallbackCode : std::int32_t {
    FirebaseOnlineParamGet_Succ = 990001,
    FirebaseOnlineParamGet_Failed = 990002
};

/// Distribution channel.
enum class AppChannel : std::int32_t {
    None = 0,
    AppStore_GB = 1,
    AppStore_CN = 2,
    GooglePlay = 3,
    // Digits in these names are not the values: DY012 is 4 and KS012 is 15.
    DY012 = 4,
    GW002 = 5,
    HY003 = 6,
    OP004 = 7,
    VO005 = 8,
    XM006 = 9,
    HW007 = 10,
    TX008 = 11,
    TP009 = 12,
    MM010 = 13,
    ZX011 = 14,
    KS012 = 15,
    PJ000 = 16,
    // Stands apart from the run 0 to 16. An integer in the gap, such as 17, still fits the type
    // but has no member, and Name gives "17".
    AndroidRoot = 10000,
};

/// Remote-configuration key.
enum class ZRGParamKey : std::int32_t { UserGroup = 0 };

/// User segment.
enum class SegmentType : std::int32_t {
    Purchase = 0,
    T0 = 1,
    T1 = 2,
    T2 = 3,
    Other1 = 4,
    Other2 = 5,
    Other3 = 6,
    Other4 = 7,
    Other5 = 8,
    Other6 = 9,
    Other7 = 10,
    Other8 = 11,
    Other9 = 12,
};

/// Remote function switch.
enum class FunctionType : std::int32_t {
    Function_vorn = 0,
    Function_talp = 1,
    Function_IA = 2,
    Function_IP = 3,
    Function_name = 4,
    Function_other1 = 5,
    Function_other2 = 6,
    Function_other3 = 7,
};

// Has no general definition, so asking for the names of an enumeration without a specialisation
// below stops the build instead of finding nothing at run time.
template <class E>
struct ZRGEnumMembers;

// Builds an entry from one word, so value and text cannot drift apart: ZRG_MEMBER(E, IV_Back)
// becomes the pair of E::IV_Back and "IV_Back". The pairs of a table share one type, which lets
// std::array deduce its element type and length.
#define ZRG_MEMBER(E, name) \
    std::pair { E::name, std::string_view(#name) }

template <>
struct ZRGEnumMembers<ZRGIVAdPositionName> {
    using E = ZRGIVAdPositionName;
    // The length follows from the entries, so a member forgotten here still compiles: Name would
    // then give its digits and FromName would not find it.
    static constexpr std::array list{ZRG_MEMBER(E, Game_Autoiv),  ZRG_MEMBER(E, IV_Success),
                                     ZRG_MEMBER(E, IV_Fail),      ZRG_MEMBER(E, IV_Retry),
                                     ZRG_MEMBER(E, IV_NextLevel), ZRG_MEMBER(E, IV_Back)};
};

template <>
struct ZRGEnumMembers<ZRGRVPositionName> {
    using E = ZRGRVPositionName;
    static constexpr std::array list{ZRG_MEMBER(E, RV_GetDoubleCoin), ZRG_MEMBER(E, RV_GetTips),
                                     ZRG_MEMBER(E, RV_Get_Tips),      ZRG_MEMBER(E, RV_Get_Skip),
                                     ZRG_MEMBER(E, RV_Get_Revive),    ZRG_MEMBER(E, RV_Get_SpecialLevel),
                                     ZRG_MEMBER(E, RV_GetBox),        ZRG_MEMBER(E, RV_RelifeMonster)};
};

template <>
struct ZRGEnumMembers<ZRGNativePositionName> {
    using E = ZRGNativePositionName;
    static constexpr std::array list{ZRG_MEMBER(E, Native_Stage_Success), ZRG_MEMBER(E, Native_Stage_Fail)};
};

template <>
struct ZRGEnumMembers<ZRGBannerAlign> {
    using E = ZRGBannerAlign;
    static constexpr std::array list{ZRG_MEMBER(E, BannerCenterBottomAlign),
                                     ZRG_MEMBER(E, BannerCenterTopAlign)};
};

template <>
struct ZRGEnumMembers<IVADType> {
    using E = IVADType;
    static constexpr std::array list{ZRG_MEMBER(E, IV1), ZRG_MEMBER(E, IV2), ZRG_MEMBER(E, IV3),
                                     ZRG_MEMBER(E, IV4), ZRG_MEMBER(E, IV5), ZRG_MEMBER(E, IV6),
                                     ZRG_MEMBER(E, IV7), ZRG_MEMBER(E, iv8), ZRG_MEMBER(E, MAX)};
};

template <>
struct ZRGEnumMembers<StageResult> {
    using E = StageResult;
    static constexpr std::array list{ZRG_MEMBER(E, StageSucc), ZRG_MEMBER(E, StageFail),
                                     ZRG_MEMBER(E, StageRetry), ZRG_MEMBER(E, StageBack)};
};

template <>
struct ZRGEnumMembers<TrackingEventType> {
    using E = TrackingEventType;
    static constexpr std::array list{ZRG_MEMBER(E, GuildStart), ZRG_MEMBER(E, GuildEnd),
                                     ZRG_MEMBER(E, FirstOperateGame), ZRG_MEMBER(E, Max)};
};

template <>
struct ZRGEnumMembers<AdShowFailCodeType> {
    using E = AdShowFailCodeType;
    static constexpr std::array list{ZRG_MEMBER(E, AdShowFailReal), ZRG_MEMBER(E, AdIsNotReady),
                                     ZRG_MEMBER(E, AdIsReadyCannotShow)};
};

template <>
struct ZRGEnumMembers<CommonCallbackCode> {
    using E = CommonCallbackCode;
    static constexpr std::array list{ZRG_MEMBER(E, FirebaseOnlineParamGet_Succ),
                                     ZRG_MEMBER(E, FirebaseOnlineParamGet_Failed)};
};

template <>
struct ZRGEnumMembers<AppChannel> {
    using E = AppChannel;
    // Position and value part at the end: AndroidRoot is at index 17 but has the value 10000, so
    // this list must be searched, not indexed by value.
    static constexpr std::array list{
        ZRG_MEMBER(E, None),       ZRG_MEMBER(E, AppStore_GB), ZRG_MEMBER(E, AppStore_CN),
        ZRG_MEMBER(E, GooglePlay), ZRG_MEMBER(E, DY012),       ZRG_MEMBER(E, GW002),
        ZRG_MEMBER(E, HY003),      ZRG_MEMBER(E, OP004),       ZRG_MEMBER(E, VO005),
        ZRG_MEMBER(E, XM006),      ZRG_MEMBER(E, HW007),       ZRG_MEMBER(E, TX008),
        ZRG_MEMBER(E, TP009),      ZRG_MEMBER(E, MM010),       ZRG_MEMBER(E, ZX011),
        ZRG_MEMBER(E, KS012),      ZRG_MEMBER(E, PJ000),       ZRG_MEMBER(E, AndroidRoot)};
};

template <>
struct ZRGEnumMembers<ZRGParamKey> {
    using E = ZRGParamKey;
    // This name is the key text both in ZRGParams::DefaultParams and in the configuration reads of
    // ZRGSDKManager, so a rename changes both together.
    static constexpr std::array list{ZRG_MEMBER(E, UserGroup)};
};

template <>
struct ZRGEnumMembers<SegmentType> {
    using E = SegmentType;
    static constexpr std::array list{ZRG_MEMBER(E, Purchase), ZRG_MEMBER(E, T0),     ZRG_MEMBER(E, T1),
                                     ZRG_MEMBER(E, T2),       ZRG_MEMBER(E, Other1), ZRG_MEMBER(E, Other2),
                                     ZRG_MEMBER(E, Other3),   ZRG_MEMBER(E, Other4), ZRG_MEMBER(E, Other5),
                                     ZRG_MEMBER(E, Other6),   ZRG_MEMBER(E, Other7), ZRG_MEMBER(E, Other8),
                                     ZRG_MEMBER(E, Other9)};
};

template <>
struct ZRGEnumMembers<FunctionType> {
    using E = FunctionType;
    static constexpr std::array list{ZRG_MEMBER(E, Function_vorn),   ZRG_MEMBER(E, Function_talp),
                                     ZRG_MEMBER(E, Function_IA),     ZRG_MEMBER(E, Function_IP),
                                     ZRG_MEMBER(E, Function_name),   ZRG_MEMBER(E, Function_other1),
                                     ZRG_MEMBER(E, Function_other2), ZRG_MEMBER(E, Function_other3)};
};

#undef ZRG_MEMBER

}  // namespace zrg
