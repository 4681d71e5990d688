/*
 * Checks how time spans become text. One formatter returns finished strings, in a short form with
 * units and a digital form; two others set a localisation term and its parameters on a text
 * component. NumberText supplies digits padded to two places. The last test loads the localised
 * formatters from JSON and checks that fields left out keep their defaults.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "Platform/Core/TimeSpan.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Json/JsonSerializer.h"
#include "Platform/Localization/LocalizationParamsManager.h"
#include "Platform/Localization/Localize.h"
#include "Quillmoor/Time/UI/DigitalLocalizedTimeSpanFormatter.h"
#include "Quillmoor/Time/UI/NumberText.h"
#include "Quillmoor/Time/UI/TextLocalizedTimeSpanFormatter.h"
#include "Quillmoor/Time/UI/TimeSpanToStringFormatter.h"
#include "Support/EngineFixture.h"

namespace {

using Platform::TimeSpan;
using Tarnwick::Time::UI::DigitalLocalizedTimeSpanFormatter;
using Tarnwick::Time::UI::NumberText;
using Tarnwick::Time::UI::TextLocalizedTimeSpanFormatter;

// The parts are simply added, so they may be negative or exceed their usual range: 90 seconds is
// the same span as 1 minute 30.
TimeSpan Span(int days, int hours, int minutes, int seconds) {
    return TimeSpan::FromDays(days) + TimeSpan::FromHours(hours) + TimeSpan::FromMinutes(minutes) +
           TimeSpan::FromSeconds(seconds);
}

struct SpanCase {
    TimeSpan span;
    std::string shortText;
    std::string digitalText;
};

TEST(TimeSpanToStringFormatterTest, WritesAtMostThreeUnitsFromTheFirstStartedOne) {
    const std::string d = "<size=75%>d</size>";
    const std::string h = "<size=75%>h</size>";
    const std::string m = "<size=75%>m</size>";
    const std::string s = "<size=75%>s</size>";
    // The short text starts at the first unit that is not zero and then keeps zeros: 1 day, 5
    // minutes and 9 seconds gives 1d 0h 5m, and the seconds fall off as a fourth unit. The digital
    // text of that span is "05:09", since zero hours are left out. Zero and negative spans give
    // empty texts in both forms.
    const std::vector<SpanCase> cases = {
        {Span(1, 0, 5, 9), "1" + d + " 0" + h + " 5" + m, "05:09"},
        {Span(2, 3, 0, 0), "2" + d + " 3" + h + " 0" + m, "03:00:00"},
        {Span(0, 2, 0, 7), "2" + h + " 0" + m + " 7" + s, "02:00:07"},
        {Span(0, 1, 2, 3), "1" + h + " 2" + m + " 3" + s, "01:02:03"},
        {Span(0, 0, 5, 0), "5" + m + " 0" + s, "05:00"},
        {Span(0, 0, 3, 5), "3" + m + " 5" + s, "03:05"},
        {Span(0, 0, 0, 7), "7" + s, "07"},
        {Span(0, 0, 0, 5), "5" + s, "05"},
        {Span(1, 2, 0, 0), "1" + d + " 2" + h + " 0" + m, "02:00:00"},  // digital shows no days
        {Span(0, 0, 0, 0), "", ""},
        {Span(0, 0, 0, -5), "", ""},
        {Span(0, -3, 0, 0), "", ""},
    };
    // One instance for every row: its buffer must start empty each time.
    TimeSpanToStringFormatter formatter;
    for (const SpanCase& c : cases) {
        EXPECT_EQ(formatter.Format(c.span), c.shortText) << c.span.TotalSeconds() << " s";
        EXPECT_EQ(formatter.FormatDigital(c.span), c.digitalText) << c.span.TotalSeconds() << " s";
    }
}

TEST(NumberTextTest, TwoDigitsAfterAnyMinusSign) {
    // The sign does not count towards the two digits, so -5 becomes "-05", and longer numbers are
    // not cut. The smallest value is included because its positive counterpart does not fit in an
    // int64_t, so simply negating it would overflow.
    const std::vector<std::pair<int64_t, std::string>> cases = {
        {0, "00"},
        {5, "05"},
        {-5, "-05"},
        {26, "26"},
        {-26, "-26"},
        {123, "123"},
        {std::numeric_limits<int64_t>::min(), "-9223372036854775808"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(NumberText::D2(value), text);
    }
}

// A localised text with its parameter set, as the timer templates have them.
class LocalizedFormatterTest : public Platform::Testing::EngineFixture {
protected:
    void SetUp() override {
        // The base set-up runs first, so that the engine is ready before an object is created in
        // it.
        EngineFixture::SetUp();
        auto* object = Platform::Engine::GameObject::Create("Timer");
        params_ = &object->AddComponent<Platform::Localization::LocalizationParamsManager>();
        text_ = &object->AddComponent<Platform::Localization::Localize>();
    }

    [[nodiscard]] std::string Param(std::string_view name) const {
        // The marker tells a parameter that was never written from one written as an empty string.
        return params_->GetParameterValue(name).value_or("<unset>");
    }

    Platform::Localization::LocalizationParamsManager* params_ = nullptr;
    Platform::Localization::Localize* text_ = nullptr;
};

TEST_F(LocalizedFormatterTest, DigitalWritesTotalHoursAndClampsBelowZero) {
    const DigitalLocalizedTimeSpanFormatter formatter;
    EXPECT_EQ(formatter.UpdateInterval(), TimeSpan::FromMilliseconds(200));

    // Days are folded into the hours here: 26 hours stay "26" and do not become one day and two
    // hours.
    formatter.Format(*text_, *params_, Span(0, 26, 5, 0));
    EXPECT_EQ(text_->Term(), "InfoTexts/Timer/Digits");
    EXPECT_EQ(Param("HH"), "26");
    EXPECT_EQ(Param("MM"), "05");
    EXPECT_EQ(Param("SS"), "00");

    // The parameters still hold 26 and 05 from the call above, so the zeros must really be written
    // over them.
    formatter.Format(*text_, *params_, Span(0, 0, 0, -10));
    EXPECT_EQ(Param("HH"), "00");
    EXPECT_EQ(Param("MM"), "00");
    EXPECT_EQ(Param("SS"), "00");
}

TEST_F(LocalizedFormatterTest, TextPicksTheTermByTheLargestUnitAboveOne) {
    struct Case {
        TimeSpan span;
        std::string term;
        std::string days, hours, minutes, seconds;
    };
    // A unit is chosen only when the whole span is more than one of it. Exactly one day is not
    // more than a day but is 24 hours, so it takes the hours term, although DAYS is 1 and HOURS is
    // 0. The parameters carry the separate parts and not totals: 90 seconds gives 1 minute and 30
    // seconds. A negative span counts as zero.
    const std::vector<Case> cases = {
        {Span(0, 0, 0, 90), "EventBadge/Timer/Minutes", "0", "0", "1", "30"},
        {Span(1, 0, 0, 0), "EventBadge/Timer/Hours", "1", "0", "0", "0"},
        {Span(0, 1, 0, 0), "EventBadge/Timer/Minutes", "0", "1", "0", "0"},
        {Span(0, 0, 0, 30), "EventBadge/Timer/Seconds", "0", "0", "0", "30"},
        {Span(2, 3, 0, 0), "EventBadge/Timer/Days", "2", "3", "0", "0"},
        {Span(0, 0, -2, 0), "EventBadge/Timer/Seconds", "0", "0", "0", "0"},
    };
    const TextLocalizedTimeSpanFormatter formatter;
    EXPECT_EQ(formatter.UpdateInterval(), TimeSpan::FromMilliseconds(200));
    // All rows share one parameter set, so a parameter that Format failed to write would keep the
    // value of the row before.
    for (const Case& c : cases) {
        formatter.Format(*text_, *params_, c.span);
        EXPECT_EQ(text_->Term(), c.term) << c.span.TotalSeconds() << " s";
        EXPECT_EQ(Param("DAYS"), c.days);
        EXPECT_EQ(Param("HOURS"), c.hours);
        EXPECT_EQ(Param("MINUTES"), c.minutes);
        EXPECT_EQ(Param("SECONDS"), c.seconds);
    }
}

TEST(LocalizedFormatterContentTest, ContentOverridesOnlyWhatItNames) {
    const auto digital =
        Platform::Json::FromJson<DigitalLocalizedTimeSpanFormatter>(R"({"LocalizeTerm":"Shop/Timer"})");
    // Stops here if parsing failed, as the lines below read the parsed value.
    ASSERT_TRUE(digital.Ok()) << digital.Error().ToString();
    EXPECT_EQ(digital->LocalizeTerm, "Shop/Timer");
    EXPECT_EQ(digital->Hours, "HH");
    EXPECT_EQ(digital->Seconds, "SS");

    const auto text =
        Platform::Json::FromJson<TextLocalizedTimeSpanFormatter>(R"({"TermDays":"Vault/Days","Days":"D"})");
    ASSERT_TRUE(text.Ok()) << text.Error().ToString();
    EXPECT_EQ(text->TermDays, "Vault/Days");
    EXPECT_EQ(text->Days, "D");
    EXPECT_EQ(text->TermSeconds, "EventBadge/Timer/Seconds");
}

}  // namespace
