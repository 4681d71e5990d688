#pragma once

#include <string>

#include "Platform/Json/ClassContract.h"
#include "Quillmoor/Time/UI/LocalizedTimeSpanFormatterBase.h"

namespace Tarnwick::Time::UI {

// Worded timers: the largest unit with more than one whole amount picks the entry ("2d 3h", "1m 30s").
class TextLocalizedTimeSpanFormatter : public LocalizedTimeSpanFormatterBase {
public:
    std::string TermDays = "EventBadge/Timer/Days";
    std::string TermHours = "EventBadge/Timer/Hours";
    std::string TermMinutes = "EventBadge/Timer/Minutes";
    std::string TermSeconds = "EventBadge/Timer/Seconds";
    std::string Days = "DAYS";
    std::string Hours = "HOURS";
    std::string Minutes = "MINUTES";
    std::string Seconds = "SECONDS";

    // A span below zero shows as zero.
    void Format(Platform::Localization::Localize& text,
                Platform::Localization::LocalizationParamsManager& params,
                Platform::TimeSpan span) const override;
    [[nodiscard]] Platform::TimeSpan UpdateInterval() const override;

    // The fields by name, for content files; absent members keep their defaults.
    static const Platform::Json::ClassContract<TextLocalizedTimeSpanFormatter>& JsonContract();
};

}  // namespace Tarnwick::Time::UI
