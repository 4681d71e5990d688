/*
 * Checks how TickTimeConverter writes and reads times and spans as integer ticks, including what
 * it does with values it can't use. Times attaches the converter to an optional and a plain member
 * of both kinds, and the tests send it through ToJson and PopulateFromJson. The fixture's settings
 * leave out default values and collect logged messages in logged_, so a test can tell a silent
 * default from a reported one.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Platform/Core/DateTime.h"
#include "Platform/Core/TimeSpan.h"
#include "Platform/Json/ClassContract.h"
#include "Platform/Json/JsonSerializer.h"
#include "Platform/Json/TickTimeConverter.h"

using namespace Platform;
using namespace Platform::Json;

namespace {

struct Times {
    std::optional<DateTime> optionalTime;
    DateTime plainTime;
    std::optional<TimeSpan> optionalSpan;
    TimeSpan plainSpan;

    // No .Extension entry here, unlike the sample save types: the tests only use the four names
    // listed.
    static const ClassContract<Times>& JsonContract() {
        static const auto contract = ClassContract<Times>()
                                         .FieldWith("optionalTime", &Times::optionalTime, TickTimeConverter{})
                                         .FieldWith("plainTime", &Times::plainTime, TickTimeConverter{})
                                         .FieldWith("optionalSpan", &Times::optionalSpan, TickTimeConverter{})
                                         .FieldWith("plainSpan", &Times::plainSpan, TickTimeConverter{});
        return contract;
    }
};

class TickTimeConverterTest : public ::testing::Test {
protected:
    TickTimeConverterTest() {
        settings_.defaultValueHandling = DefaultValueHandling::Ignore;
        // The callback captures this, so settings_ must not be used after the fixture is gone.
        settings_.logError = [this](const std::string& message) { logged_.push_back(message); };
    }

    // start is a copy: the JSON is read into it and it is returned, so the caller's object stays
    // as it was. The read must succeed even when a value is unusable, because such a value is
    // logged and defaulted instead of failing the whole parse. Error() is only called on a failed
    // result.
    Times Read(const std::string& text, Times start = {}) {
        auto result = PopulateFromJson(text, start, settings_);
        EXPECT_TRUE(result.Ok()) << (result.Ok() ? "" : result.Error().ToString());
        return start;
    }

    JsonSettings settings_;
    std::vector<std::string> logged_;
};

}  // namespace

// The Local kind neither shifts the ticks nor shows in the output. A span of 90 seconds is
// 900000000, at 10,000,000 ticks per second. plainSpan is never set, so it is zero, and
// DefaultValueHandling::Ignore drops it from the text.
TEST_F(TickTimeConverterTest, WritesTicksAsIntegersWhateverTheKind) {
    Times times;
    times.optionalTime = DateTime(621355968000000000, DateTimeKind::Local);
    times.plainTime = DateTime(2021, 3, 4, 0, 0, 0, 0, DateTimeKind::Utc);
    times.optionalSpan = TimeSpan::FromSeconds(90);
    EXPECT_EQ(ToJson(times, settings_), R"({"optionalTime":621355968000000000,"plainTime":)" +
                                            std::to_string(times.plainTime.Ticks()) +
                                            R"(,"optionalSpan":900000000})");
}

// Without settings, an empty optional is written as null and a plain member as 0. With Ignore both
// count as defaults, and the object comes out empty.
TEST_F(TickTimeConverterTest, AbsentValuesAreNullUnlessDefaultsAreIgnored) {
    EXPECT_EQ(ToJson(Times{}), R"({"optionalTime":null,"plainTime":0,"optionalSpan":null,"plainSpan":0})");
    EXPECT_EQ(ToJson(Times{}, settings_), "{}");
}

// An integer carries no kind, so it is read as UTC. The fraction .5 in the ISO text becomes 500
// milliseconds. A span may be negative, here -10 ticks, while a date of -1 is refused in the
// unusable cases below.
TEST_F(TickTimeConverterTest, ReadsIntegersAsUtcTicksAndIsoTextAsThatInstant) {
    const Times times = Read(R"({"optionalTime":621355968000000000,"plainTime":"2021-03-04T05:06:07.5Z",)"
                             R"("optionalSpan":900000000,"plainSpan":-10})");
    ASSERT_TRUE(times.optionalTime);
    EXPECT_EQ(times.optionalTime->Ticks(), 621355968000000000);
    EXPECT_EQ(times.optionalTime->Kind(), DateTimeKind::Utc);
    EXPECT_EQ(times.plainTime, DateTime(2021, 3, 4, 5, 6, 7, 500, DateTimeKind::Utc));
    EXPECT_EQ(times.plainTime.Kind(), DateTimeKind::Utc);
    EXPECT_EQ(times.optionalSpan, TimeSpan::FromSeconds(90));
    EXPECT_EQ(times.plainSpan, TimeSpan(-10));
    EXPECT_TRUE(logged_.empty());
}

TEST_F(TickTimeConverterTest, NullOnAnOptionalMemberIsAbsentWithoutComplaint) {
    Times start;
    // Both optionals start with a value, so the test fails if null is merely skipped instead of
    // clearing them.
    start.optionalTime = DateTime(5, DateTimeKind::Utc);
    start.optionalSpan = TimeSpan(5);
    const Times times = Read(R"({"optionalTime":null,"optionalSpan":null})", start);
    EXPECT_FALSE(times.optionalTime);
    EXPECT_FALSE(times.optionalSpan);
    EXPECT_TRUE(logged_.empty());
}

TEST_F(TickTimeConverterTest, UnusableValuesAreLoggedAndTakeTheDefault) {
    struct Case {
        std::string json;
        std::string kindName;
        std::string typeName;
    };
    // Each case names the token kind and the target type expected in the message.
    // 99999999999999999999 is beyond the 64-bit integer range (about 9.22e18) and so is reported
    // as Float. -1 is a well-formed Integer but not a possible date. Text is accepted for dates
    // only: "00:01:30" is refused for a span.
    const std::vector<Case> cases = {
        {R"({"optionalTime":"not a date"})", "String", "Nullable<DateTime>"},
        {R"({"plainTime":"not a date"})", "String", "DateTime"},
        {R"({"plainTime":null})", "Null", "DateTime"},
        {R"({"optionalTime":1.5})", "Float", "Nullable<DateTime>"},
        {R"({"optionalTime":true})", "Boolean", "Nullable<DateTime>"},
        {R"({"optionalTime":{"a":1}})", "StartObject", "Nullable<DateTime>"},
        {R"({"optionalTime":-1})", "Integer", "Nullable<DateTime>"},
        {R"({"plainTime":99999999999999999999})", "Float", "DateTime"},
        {R"({"plainSpan":"00:01:30"})", "String", "TimeSpan"},
        {R"({"optionalSpan":[1]})", "StartArray", "Nullable<TimeSpan>"},
    };
    for (const Case& c : cases) {
        // The cases share one fixture, so messages from the case before must go or the count of 1
        // below would be wrong.
        logged_.clear();
        Times start;
        // Seven ticks everywhere, so that a member left untouched can't be mistaken for one reset
        // to its default.
        start.optionalTime = DateTime(7, DateTimeKind::Utc);
        start.plainTime = DateTime(7, DateTimeKind::Utc);
        start.optionalSpan = TimeSpan(7);
        start.plainSpan = TimeSpan(7);
        const Times times = Read(c.json, start);
        ASSERT_EQ(logged_.size(), 1u) << c.json;
        // rfind with position 0 only matches at the start, so this is a prefix test. The value
        // after "Value: " differs from case to case and is left unchecked here.
        EXPECT_EQ(logged_[0].rfind("Parsing date time failed. " + c.kindName +
                                       " type is not supported. Defaulting to default value for " +
                                       c.typeName + "\nValue: ",
                                   0),
                  0u)
            << logged_[0];
        // The member to check is found by its name in the JSON text: an optional must end up
        // empty, a plain one zero.
        if (c.json.find("optionalTime") != std::string::npos) {
            EXPECT_FALSE(times.optionalTime) << c.json;
        } else if (c.json.find("plainTime") != std::string::npos) {
            EXPECT_EQ(times.plainTime.Ticks(), 0) << c.json;
        } else if (c.json.find("optionalSpan") != std::string::npos) {
            EXPECT_FALSE(times.optionalSpan) << c.json;
        } else {
            EXPECT_EQ(times.plainSpan, TimeSpan::Zero()) << c.json;
        }
    }
}

// The value is logged without its JSON quotes: soon, not "soon".
TEST_F(TickTimeConverterTest, TheLoggedValueIsTheTextThatWasFound) {
    Read(R"({"optionalTime":"soon"})");
    ASSERT_EQ(logged_.size(), 1u);
    EXPECT_EQ(logged_[0],
              "Parsing date time failed. String type is not supported. Defaulting to default value for "
              "Nullable<DateTime>\nValue: soon");
}
