/*
 * Checks how CsvReader::Parse splits text into rows of fields, and when it refuses. A result
 * converts to true on success and holds the rows; on failure it holds an error that names a line.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/Localization/CsvReader.h"

namespace Platform::Localization {
namespace {

using Rows = std::vector<std::vector<std::string>>;

TEST(CsvReaderTest, QuotedFieldsKeepCommasLineBreaksAndDoubledQuotes) {
    const auto result = CsvReader::Parse("a,\"one, two\nthree\",\"say \"\"hi\"\"\"\nb,c,d\n");
    ASSERT_TRUE(result) << result.error;
    EXPECT_EQ(result.rows, (Rows{{"a", "one, two\nthree", "say \"hi\""}, {"b", "c", "d"}}));
}

TEST(CsvReaderTest, LineEndingsAndEdges) {
    struct Case {
        const char* text;
        Rows rows;
    };
    // A final line break adds no row, but an empty line in the middle is a row with one empty
    // field. Empty text gives no rows, while a pair of quotes gives one row with one empty field.
    // A leading UTF-8 byte order mark is dropped. A quote inside a field that didn't start with
    // one is an ordinary character.
    const Case cases[] = {
        {"a,b\r\nc,d\r\n", {{"a", "b"}, {"c", "d"}}},
        {"a,b\nc,d", {{"a", "b"}, {"c", "d"}}},
        {"a,,\n", {{"a", "", ""}}},
        {"\"\"", {{""}}},
        {"", {}},
        {"\xEF\xBB\xBFkey,value", {{"key", "value"}}},
        {"a\n\nb", {{"a"}, {""}, {"b"}}},
        {"x,\"line\r\nbreak\"", {{"x", "line\r\nbreak"}}},
        {"un\"quoted", {{"un\"quoted"}}},
    };
    for (const Case& c : cases) {
        const auto result = CsvReader::Parse(c.text);
        ASSERT_TRUE(result) << c.text << ": " << result.error;
        EXPECT_EQ(result.rows, c.rows) << c.text;
    }
}

TEST(CsvReaderTest, AnOtherSeparatorIsHonoured) {
    const auto result = CsvReader::Parse("a;\"b,c;\";d", ';');
    ASSERT_TRUE(result);
    EXPECT_EQ(result.rows, (Rows{{"a", "b,c;", "d"}}));
}

TEST(CsvReaderTest, AnUnclosedQuoteIsAnErrorNamingItsLine) {
    const auto result = CsvReader::Parse("a,b\nc,\"open\nand on");
    EXPECT_FALSE(result);
    EXPECT_TRUE(result.rows.empty());
    EXPECT_NE(result.error.find("line 2"), std::string::npos) << result.error;
}

TEST(CsvReaderTest, TextAfterAClosingQuoteIsAnError) {
    const auto result = CsvReader::Parse("a\n\"b\"c,d");
    EXPECT_FALSE(result);
    EXPECT_NE(result.error.find("line 2"), std::string::npos) << result.error;
}

}  // namespace
}  // namespace Platform::Localization
