/*
 * Writes a remaining time as three two-digit localisation parameters and then sets one fixed term
 * on the text. The parameter names and the term are fields that content files can override through
 * the contract.
 */
#include "Quillmoor/Time/UI/DigitalLocalizedTimeSpanFormatter.h"

#include <cmath>
#include <cstdint>

#include "Platform/Localization/LocalizationParamsManager.h"
#include "Platform/Localization/Localize.h"
#include "Quillmoor/Time/UI/NumberText.h"

namespace Tarnwick::Time::UI {

void DigitalLocalizedTimeSpanFormatter::Format(Platform::Localization::Localize& text,
                                               Platform::Localization::LocalizationParamsManager& params,
                                               Platform::TimeSpan span) const {
    // Clamped before the split, since D2 would put a minus sign in front of negative parts.
    if (span < Platform::TimeSpan::Zero()) {
        span = Platform::TimeSpan::Zero();
    }
    // Total hours, not the hour part, so days are folded in: 1 day 2 h 5 min gives "26", "05" and
    // "00". Truncation leaves a started hour out, so 26.9 hours still gives 26.
    const auto totalHours = static_cast<int64_t>(std::trunc(span.TotalHours()));
    params.SetParameterValue(Hours, NumberText::D2(totalHours), false);
    params.SetParameterValue(Minutes, NumberText::D2(span.Minutes()), false);
    params.SetParameterValue(Seconds, NumberText::D2(span.Seconds()), false);
    text.SetTerm(LocalizeTerm);
}

Platform::TimeSpan DigitalLocalizedTimeSpanFormatter::UpdateInterval() const {
    return Platform::TimeSpan::FromMilliseconds(200);
}

const Platform::Json::ClassContract<DigitalLocalizedTimeSpanFormatter>&
DigitalLocalizedTimeSpanFormatter::JsonContract() {
    using Self = DigitalLocalizedTimeSpanFormatter;
    // Built once, on the first call; later calls return the same object.
    static const auto contract = Platform::Json::ClassContract<Self>()
                                     .Field("LocalizeTerm", &Self::LocalizeTerm)
                                     .Field("Hours", &Self::Hours)
                                     .Field("Minutes", &Self::Minutes)
                                     .Field("Seconds", &Self::Seconds);
    return contract;
}

}  // namespace Tarnwick::Time::UI
