#pragma once

#include <string>

#include "Platform/Json/ClassContract.h"
#include "Quillmoor/Time/UI/LocalizedTimeSpanFormatterBase.h"

namespace Tarnwick::Time::UI {

// "26:05:00"-style timers: total hours, minutes and seconds, two digits each, in one entry's layout.
class DigitalLocalizedTimeSpanFormatter final : public LocalizedTimeSpanFormatterBase {
public:
    std::string LocalizeTerm = "InfoTexts/Timer/Digits";
    std::string Hours = "HH";
    std::string Minutes = "MM";
    std::string Seconds = "SS";

    // A span below zero shows as zero.
    void Format(Platform::Localization::Localize& text,
                Platform::Localization::LocalizationParamsManager& params,
                Platform::TimeSpan span) const override;
    [[nodiscard]] Platform::TimeSpan UpdateInterval() const override;

    // The fields by name, for content files; absent members keep their defaults.
    static const Platform::Json::ClassContract<DigitalLocalizedTimeSpanFormatter>& JsonContract();
};

}  // namespace Tarnwick::Time::UI
