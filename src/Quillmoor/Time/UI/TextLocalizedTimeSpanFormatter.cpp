/*
 * Writes a remaining time as separate day, hour, minute and second parameters, then picks one of
 * four terms by the size of the span. The terms decide which parameters appear in the text. Names
 * and terms are fields that content files can replace through the contract.
 */
#include "Quillmoor/Time/UI/TextLocalizedTimeSpanFormatter.h"

#include "Platform/Localization/LocalizationParamsManager.h"
#include "Platform/Localization/Localize.h"
#include "Quillmoor/Time/UI/NumberText.h"

namespace Tarnwick::Time::UI {

void TextLocalizedTimeSpanFormatter::Format(Platform::Localization::Localize& text,
                                            Platform::Localization::LocalizationParamsManager& params,
                                            Platform::TimeSpan span) const {
    if (span < Platform::TimeSpan::Zero()) {
        span = Platform::TimeSpan::Zero();
    }
    // These are the parts of the span, not totals: 26 hours gives 1 day and 2 hours. All four are
    // set whichever term follows, so a term may use smaller units as well; 90 seconds picks the
    // minutes term with 1 and 30 available.
    params.SetParameterValue(Days, NumberText::Invariant(span.Days()), false);
    params.SetParameterValue(Hours, NumberText::Invariant(span.Hours()), false);
    params.SetParameterValue(Minutes, NumberText::Invariant(span.Minutes()), false);
    params.SetParameterValue(Seconds, NumberText::Invariant(span.Seconds()), false);
    // Strictly more than one: exactly a day still reads in hours.
    if (span.TotalDays() > 1) {
        text.SetTerm(TermDays);
    } else if (span.TotalHours() > 1) {
        text.SetTerm(TermHours);
    } else if (span.TotalMinutes() > 1) {
        text.SetTerm(TermMinutes);
    } else {
        text.SetTerm(TermSeconds);
    }
}

Platform::TimeSpan TextLocalizedTimeSpanFormatter::UpdateInterval() const {
    // Several writes fit into each second, so a changed second shows up at most about a fifth of a
    // second late when the presenter updates every frame.
    return Platform::TimeSpan::FromMilliseconds(200);
}

const Platform::Json::ClassContract<TextLocalizedTimeSpanFormatter>&
TextLocalizedTimeSpanFormatter::JsonContract() {
    using Self = TextLocalizedTimeSpanFormatter;
    // Created on the first call and shared by the later ones.
    static const auto contract = Platform::Json::ClassContract<Self>()
                                     .Field("TermDays", &Self::TermDays)
                                     .Field("TermHours", &Self::TermHours)
                                     .Field("TermMinutes", &Self::TermMinutes)
                                     .Field("TermSeconds", &Self::TermSeconds)
                                     .Field("Days", &Self::Days)
                                     .Field("Hours", &Self::Hours)
                                     .Field("Minutes", &Self::Minutes)
                                     .Field("Seconds", &Self::Seconds);
    return contract;
}

}  // namespace Tarnwick::Time::UI
