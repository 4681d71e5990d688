/*
 * Checks how GameSaveTimeConverter turns dates and spans into JSON tick counts and back, for plain
 * and optional members. Each case goes through one struct that binds the converter to its time
 * members, and through the serializer settings of the save itself, so null and default handling
 * match a real save. Values are written as integers; dates can also be read from ISO text, and an
 * unsupported token is logged and replaced by a default without failing the read.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "Platform/Core/DateTime.h"
#include "Platform/Core/TimeSpan.h"
#include "Platform/Json/ClassContract.h"
#include "Platform/Json/JsonSerializer.h"
#include "Quillmoor/GameSave/SaveConverter.h"
#include "Quillmoor/GameSave/Serialization/JsonConverters/GameSaveTimeConverter.h"
#include "SaveTestSupport.h"

namespace Tarnwick::Quillmoor::GameSave::Serialization::JsonConverters {
namespace {

using Platform::DateTime;
using Platform::DateTimeKind;
using Platform::TimeSpan;

// Covers a date and a span, each plain and optional. The last member uses no converter: it shows
// whether reading goes on correctly after a value the converter rejected.
struct Times {
    DateTime at;
    std::optional<DateTime> maybeAt;
    TimeSpan length;
    std::optional<TimeSpan> maybeLength;
    int32_t after = 0;

    static const Platform::Json::ClassContract<Times>& JsonContract() {
        // Built on the first call and then shared, so the returned reference stays valid. The
        // expected JSON strings below list the members in this order.
        static const auto contract =
            Platform::Json::ClassContract<Times>()
                .FieldWith("at", &Times::at, GameSaveTimeConverter{})
                .FieldWith("maybeAt", &Times::maybeAt, GameSaveTimeConverter{})
                .FieldWith("length", &Times::length, GameSaveTimeConverter{})
                .FieldWith("maybeLength", &Times::maybeLength, GameSaveTimeConverter{})
                .Field("after", &Times::after);
        return contract;
    }
};

Times Read(const std::string& json) {
    auto read = Platform::Json::FromJson<Times>(json, SaveConverter::Settings());
    // EXPECT is used because ASSERT macros work only in functions returning void. On failure a
    // default Times is returned, so the caller's own checks still run without touching a missing
    // value.
    EXPECT_TRUE(read.Ok()) << json << (read.Ok() ? "" : read.Error().ToString());
    return read.Ok() ? read.Value() : Times{};
}

std::string Write(const Times& value) {
    return Platform::Json::ToJson(value, SaveConverter::Settings());
}

TEST(GameSaveTimeConverterTest, SpanIsWrittenAsTicksAndReadBack) {
    Times value;
    value.maybeLength = TimeSpan::FromSeconds(90);
    value.length = TimeSpan::FromSeconds(-1);
    // A tick is 100 ns, ten million to the second, so -1 s becomes -10000000 and 90 s become
    // 900000000. Members left at their default are not written at all.
    EXPECT_EQ(Write(value), R"({"length":-10000000,"maybeLength":900000000})");
    const Times read = Read(Write(value));
    EXPECT_EQ(read.maybeLength, TimeSpan::FromSeconds(90));
    EXPECT_EQ(read.length, TimeSpan::FromSeconds(-1));
}

TEST(GameSaveTimeConverterTest, DateTimeIsWrittenAsItsTicksWhateverItsKind) {
    Times value;
    value.at = DateTime(12345, DateTimeKind::Local);
    value.maybeAt = DateTime(678, DateTimeKind::Unspecified);
    // The ticks are written as they stand, with no shift to UTC for the local value. The kind is
    // lost: a number is read back as UTC.
    EXPECT_EQ(Write(value), R"({"at":12345,"maybeAt":678})");
}

TEST(GameSaveTimeConverterTest, IntegerReadsAsUtcTicks) {
    // 9007199254740993 is 2^53 + 1, the first whole number a double cannot hold. Reading it by way
    // of a double would give a value ending in 992.
    const Times value = Read(R"({"at":637580952000000000,"maybeAt":9007199254740993})");
    EXPECT_EQ(value.at.Ticks(), 637'580'952'000'000'000);
    EXPECT_EQ(value.at.Kind(), DateTimeKind::Utc);
    ASSERT_TRUE(value.maybeAt.has_value());
    EXPECT_EQ(value.maybeAt->Ticks(), 9'007'199'254'740'993);
    EXPECT_EQ(value.maybeAt->Kind(), DateTimeKind::Utc);
}

TEST(GameSaveTimeConverterTest, IsoTextReadsAsThatInstant) {
    const Times value = Read(R"({"at":"2021-06-01T10:00:00Z","maybeAt":"2021-06-01T10:00:00.25Z"})");
    EXPECT_EQ(value.at, DateTime(2021, 6, 1, 10, 0, 0, 0, DateTimeKind::Utc));
    EXPECT_EQ(value.at.Kind(), DateTimeKind::Utc);
    ASSERT_TRUE(value.maybeAt.has_value());
    // The fraction .25 is a quarter of a second, so 250 ms and not 25.
    EXPECT_EQ(*value.maybeAt, DateTime(2021, 6, 1, 10, 0, 0, 250, DateTimeKind::Utc));
}

TEST(GameSaveTimeConverterTest, NullOnAnOptionalMemberIsAbsentWithoutLogging) {
    const Tests::SaveLogCapture log;
    const Times value = Read(R"({"maybeAt":null,"maybeLength":null})");
    EXPECT_FALSE(value.maybeAt.has_value());
    EXPECT_FALSE(value.maybeLength.has_value());
    EXPECT_TRUE(log.Messages().empty());
}

struct Unsupported {
    std::string json;  // the value given to every member
    // The token name as it appears in the log message; valueText is what follows "Value: " and is
    // empty for objects, arrays and null.
    std::string kind;
    std::string valueText;
};

class GameSaveTimeConverterUnsupportedTest : public testing::TestWithParam<Unsupported> {};

TEST_P(GameSaveTimeConverterUnsupportedTest, LogsAndGivesTheDefaultWithoutFailingTheRead) {
    const Unsupported& form = GetParam();
    const Tests::SaveLogCapture log;
    const bool nullValue = form.json == "null";
    // The form is pasted in as raw JSON, so a string form has to bring its own quotes.
    const Times value = Read(R"({"at":)" + form.json + R"(,"maybeAt":)" + form.json + R"(,"length":)" +
                             form.json + R"(,"maybeLength":)" + form.json + R"(,"after":1})");

    EXPECT_EQ(value.at, DateTime::MinValue());
    EXPECT_FALSE(value.maybeAt.has_value());
    EXPECT_EQ(value.length, TimeSpan::Zero());
    EXPECT_FALSE(value.maybeLength.has_value());
    EXPECT_EQ(value.after, 1);  // the rest of the object is still read

    const std::string dateTime =
        "Parsing date time failed. " + form.kind +
        " type is not supported. Defaulting to default value for DateTime\nValue: " + form.valueText;
    const std::string timeSpan =
        "Parsing date time failed. " + form.kind +
        " type is not supported. Defaulting to default value for TimeSpan\nValue: " + form.valueText;
    std::vector<std::string> logged;
    // The caller line is removed first, so that the comparison covers only the message itself.
    for (const std::string& error : log.Errors()) {
        logged.push_back(Tests::WithoutCallerLine(error));
    }
    // Null is an answer for the optional members; for the plain ones it is not.
    const std::vector<std::string> expected =
        nullValue ? std::vector<std::string>{dateTime, timeSpan}
                  : std::vector<std::string>{dateTime, dateTime, timeSpan, timeSpan};
    // Order and number both count: the two dates come before the two spans, as in the JSON. The
    // message names the type but not the member, so equal entries are expected twice.
    EXPECT_EQ(logged, expected);
}

// The object and the array span several tokens. The converter has to move past the whole value, or
// the member after it would not be read.
INSTANTIATE_TEST_SUITE_P(
    Forms, GameSaveTimeConverterUnsupportedTest,
    testing::Values(Unsupported{"true", "Boolean", "True"}, Unsupported{"false", "Boolean", "False"},
                    Unsupported{"1.5", "Float", "1.5"}, Unsupported{R"("soon")", "String", "soon"},
                    Unsupported{R"({"a":1})", "StartObject", ""}, Unsupported{"[1,2]", "StartArray", ""},
                    Unsupported{"null", "Null", ""}));

TEST(GameSaveTimeConverterTest, TicksOutsideTheCalendarAreLoggedNotCrashed) {
    const Tests::SaveLogCapture log;
    // -1 lies below the lowest date. 18446744073709551615 is 2^64 - 1, too large for a signed
    // 64-bit tick count, where a plain cast would turn it into -1.
    const Times value = Read(R"({"at":-1,"maybeAt":18446744073709551615})");
    EXPECT_EQ(value.at, DateTime::MinValue());
    EXPECT_FALSE(value.maybeAt.has_value());
    EXPECT_EQ(log.Errors().size(), 2u);
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::GameSave::Serialization::JsonConverters
