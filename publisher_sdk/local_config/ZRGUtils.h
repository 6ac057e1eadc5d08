#pragma once

#include <string>
#include <string_view>

#include "platform/base/Result.h"
#include "platform/device/LocalDateTime.h"

namespace zrg {

/// The SDK's small stored values (under keys prefixed with ZRGStringPrefs::PrefsPrefix, in the
/// bridge's preference store), stored dates, tolerant number comparison and opening a URL.
/// Main thread only: the preference store is a main-thread service.
class ZRGUtils {
public:
    ZRGUtils() = delete;

    /// Half-width of the open interval within which two numbers count as equal.
    static constexpr double kTolerance = 0.000001;
    /// What a date that was never stored reads as.
    static constexpr platform::LocalDateTime kDefaultDate{1990, 1, 1, 0, 0, 0};

    /// The integer stored under the prefixed key; `_defaultValue` when there is none.
    static int GetPrefsIntByKey(std::string_view _key, int _defaultValue);
    /// Stores under the prefixed key and saves the store before returning.
    static void SavePrefsIntByKeyValue(std::string_view _key, int _newValue);
    static std::string GetPrefsStringByKey(std::string_view _key, std::string_view _defaultValue);
    static void SavePrefsStringByKeyValue(std::string_view _key, std::string_view _newValue);
    /// True the first time it is asked for a key whose entry is absent or 0; it stores 1 each time.
    static bool IfFirstCheckPrefs(std::string_view _key);

    /// Today's local date as "YYYY-MM-DD".
    static std::string GetTodayDataStr();
    /// Stores the local date and time now in its text form ("YYYY-MM-DD HH:MM:SS").
    static void SaveCurrTime2Prefs(std::string_view _key);
    /// Stores `_dateStr` as it is, date or not.
    static void SaveCurrTime2PrefsWithStringDate(std::string_view _key, std::string_view _dateStr);
    /// The stored date; kDefaultDate when none is stored. A Malformed error, naming the file,
    /// the prefixed key (`field`) and the text, when the stored text is not a date and time in
    /// the text form.
    static platform::Result<platform::LocalDateTime> GetDateTimeFromPrefs(std::string_view _key);

    /// The single-precision difference lies strictly inside ±kTolerance (false for NaN).
    static bool FloatEqual(float a, float b);
    /// The double-precision difference lies strictly inside ±kTolerance (false for NaN).
    static bool equalDouble(double a, double b);

    /// Hands the URL to the desktop's opener (which takes only http, https and file URLs).
    static void OpenBrowserUrl(std::string_view _url);
};

}  // namespace zrg
