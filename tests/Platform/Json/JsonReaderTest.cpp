/*
 * Checks how JsonReader turns floats and strings into 64-bit integers at the limits of each width.
 * Each row of the two tables is parsed onto a tape, read once as signed or unsigned by
 * ExpectWhole, and compared with a value or with part of the error message.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "Platform/Json/JsonReader.h"
#include "Platform/Json/JsonSettings.h"
#include "Platform/Json/JsonTape.h"
#include "Platform/Json/JsonTapeParser.h"

using namespace Platform::Json;

namespace {

struct WholeCase {
    const char* json;
    bool ok;
    const char* fragment;  // in the error when it fails
};

// The signedness of N selects the read call, so the template argument must match the table.
template <class N>
void ExpectWhole(const WholeCase& c, N expected) {
    JsonTape tape;
    // The text must parse in the failing rows too, so that the refusal comes from the read and not
    // from the parser.
    ASSERT_TRUE(ParseIntoTape(c.json, 16, tape).Ok()) << c.json;
    const JsonSettings settings;
    JsonReader reader(tape, settings);
    N value{};
    bool read = false;
    if constexpr (std::is_signed_v<N>) {
        read = reader.ReadInt64(value);
    } else {
        read = reader.ReadUInt64(value);
    }
    ASSERT_EQ(read, c.ok) << c.json;
    if (c.ok) {
        EXPECT_EQ(value, expected) << c.json;
    } else {
        ASSERT_TRUE(reader.Error().has_value());
        EXPECT_NE(reader.Error()->message.find(c.fragment), std::string::npos) << reader.Error()->message;
    }
}

}  // namespace

// Floats and strings holding whole numbers are read at the very edges of each width and refused past them.
TEST(JsonReader, SignedWholeNumbersFromFloatsAndStrings) {
    // -2^63 is exact as a double, so the lower limit is accepted. Rows that fail carry a 0 that is
    // not compared.
    const struct {
        WholeCase c;
        int64_t expected;
    } cases[] = {
        {{"-9223372036854775808.0", true, ""}, INT64_MIN},
        {{"9223372036854775807.0", false, "not an integer in range"}, 0},  // rounds up to 2^63
        {{"-1e19", false, "not an integer in range"}, 0},
        {{"2.5", false, "not an integer in range"}, 0},
        {{"\"-42\"", true, ""}, -42},
        {{"\"+42\"", false, "is not an integer"}, 0},
        {{"true", false, "expected an integer"}, 0},
    };
    for (const auto& row : cases) {
        ExpectWhole<int64_t>(row.c, row.expected);
    }
}

// A leading plus in a string is accepted here, unlike in the signed table, while a minus is
// refused.
TEST(JsonReader, UnsignedWholeNumbersFromFloatsAndStrings) {
    const struct {
        WholeCase c;
        uint64_t expected;
    } cases[] = {
        {{"18446744073709549568.0", true, ""}, 18446744073709549568ULL},    // largest double below 2^64
        {{"18446744073709551615.0", false, "not an integer in range"}, 0},  // rounds up to 2^64
        {{"-1.0", false, "not an integer in range"}, 0},
        {{"\"+42\"", true, ""}, 42},
        {{"\"-1\"", false, "is not an integer"}, 0},
        {{"null", false, "expected an integer"}, 0},
    };
    for (const auto& row : cases) {
        ExpectWhole<uint64_t>(row.c, row.expected);
    }
}
