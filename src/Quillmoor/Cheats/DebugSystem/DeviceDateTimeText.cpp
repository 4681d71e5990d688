/*
 * Formats a time by copying its fields into a std::tm and letting std::put_time write them under a
 * locale. The overload without a locale uses the device's, which is looked up on first use and
 * then kept, so a later change of the environment is not seen.
 */
#include "Quillmoor/Cheats/DebugSystem/DeviceDateTimeText.h"

#include <ctime>
#include <iomanip>
#include <sstream>
#include <stdexcept>

namespace Tarnwick::DebugSystem {

namespace {

const std::locale& DeviceLocale() {
    static const std::locale locale = [] {
        try {
            return std::locale("");
        } catch (const std::runtime_error&) {
            // A locale the environment names but the system lacks: the neutral one.
            return std::locale::classic();
        }
    }();
    return locale;
}

}  // namespace

std::string DeviceDateTimeText::Format(Platform::DateTime time) {
    return Format(time, DeviceLocale());
}

std::string DeviceDateTimeText::Format(Platform::DateTime time, const std::locale& locale) {
    std::tm fields{};
    // std::tm counts years from 1900, and months and days of the year from 0: 5 March 2024 becomes
    // year 124, month 2 and day of the year 64.
    fields.tm_year = time.Year() - 1900;
    fields.tm_mon = time.Month() - 1;
    fields.tm_mday = time.Day();
    fields.tm_hour = time.Hour();
    fields.tm_min = time.Minute();
    fields.tm_sec = time.Second();
    // tm_wday counts from Sunday as 0, so the cast relies on DayOfWeek numbering its days the same
    // way.
    fields.tm_wday = static_cast<int>(time.DayOfWeek());
    fields.tm_yday = time.DayOfYear() - 1;
    std::ostringstream text;
    text.imbue(locale);
    // The neutral locale's own short date has a two-digit year.
    const std::string name = locale.name();
    const bool neutral = name == "C" || name == "POSIX" || name.starts_with("C.");
    text << std::put_time(&fields, neutral ? "%m/%d/%Y %H:%M:%S" : "%x %X");
    return text.str();
}

}  // namespace Tarnwick::DebugSystem
