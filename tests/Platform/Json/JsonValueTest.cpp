/*
 * Exercises the object model: Parse builds a JsonValue, Dump writes it back, FindMember looks up
 * members, and ToJsonValue and FromJsonValue convert to and from typed values. Most checks compare
 * exact text, because member order, number form and escaping all have to survive. The rest cover
 * refusals: bad text gives an error result, while misuse of a result or of JsonWriter throws
 * std::logic_error.
 */
#include <gtest/gtest.h>

#include <string>

#include "Platform/Json/JsonSerializer.h"
#include "Platform/Json/JsonValue.h"
#include "Platform/Json/JsonWriter.h"

using namespace Platform::Json;

TEST(JsonValue, ParseKeepsMemberOrderAndExactIntegers) {
    // c is the smallest int64 and d the largest uint64, so no single 64-bit type could hold both.
    // b comes before a to expose any sorting.
    auto parsed =
        Parse(R"({"b":1,"a":621355968000000000,"c":-9223372036854775808,"d":18446744073709551615})");
    ASSERT_TRUE(parsed.Ok());
    EXPECT_EQ(Dump(*parsed),
              R"({"b":1,"a":621355968000000000,"c":-9223372036854775808,"d":18446744073709551615})");
    EXPECT_EQ((*parsed)["a"].get<int64_t>(), 621355968000000000);
}

TEST(JsonValue, MalformedTextGivesAnErrorResult) {
    for (const char* text :
         {"", "{", "{\"a\":}", "[1,]", "{\"a\" 1}", "nul", "{} x", "\"\\x\"", "\"\xff\""}) {
        auto parsed = Parse(text);
        ASSERT_FALSE(parsed.Ok()) << "'" << text << "'";
        EXPECT_FALSE(parsed.Error().message.empty());
        EXPECT_TRUE(parsed.Error().byteOffset.has_value()) << text;
    }
}

TEST(JsonValue, HostileNestingIsRefusedNotOverflowed) {
    // A parser that recursed once per bracket could exhaust the stack here, so the depth limit has
    // to end the parse first.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    auto parsed = Parse(deep);
    ASSERT_FALSE(parsed.Ok());
    EXPECT_NE(parsed.Error().message.find("nested deeper"), std::string::npos);
    EXPECT_FALSE(FromJson<std::vector<int>>(deep).Ok());

    JsonSettings shallow;
    // Depth counts containers, not the scalar inside them: [[1]] is exactly 2 deep and passes, one
    // more bracket fails.
    shallow.maxDepth = 2;
    EXPECT_TRUE(Parse("[[1]]", shallow).Ok());
    EXPECT_FALSE(Parse("[[[1]]]", shallow).Ok());
}

TEST(JsonValue, DumpCompactAndIndented) {
    auto parsed = Parse(R"({"a":[1,2.5,{}],"b":{"c":null},"d":[],"e":"x"})");
    ASSERT_TRUE(parsed.Ok());
    EXPECT_EQ(Dump(*parsed), R"({"a":[1,2.5,{}],"b":{"c":null},"d":[],"e":"x"})");
    EXPECT_EQ(Dump(*parsed, Formatting::Indented),
              "{\n  \"a\": [\n    1,\n    2.5,\n    {}\n  ],\n  \"b\": {\n    \"c\": null\n  },\n"
              "  \"d\": [],\n  \"e\": \"x\"\n}");
    // Twelve characters cover the brace, the line break, four spaces and the six characters up to
    // the opening bracket.
    EXPECT_EQ(Dump(*parsed, Formatting::Indented, 4).substr(0, 12), "{\n    \"a\": [");
}

TEST(JsonValue, NumbersKeepTheirKindAndRoundTrip) {
    // Whole floats keep a ".0" so that 5.0 does not come back as an integer. The last entries
    // straddle the change to exponent form: 2.5e13 is written out in full, 1e15 is not.
    JsonValue value =
        JsonValue::array({5.0, 0.1, 1e300, -0.0, 3, -3, 1e5, 2.5e13, 1.5e-7, 0.001, 1e15, 1e16});
    const std::string text = Dump(value);
    EXPECT_EQ(text, "[5.0,0.1,1e+300,-0.0,3,-3,100000.0,25000000000000.0,1.5e-07,0.001,1e+15,1e+16]");
    EXPECT_EQ(text, value.dump());
    EXPECT_EQ(*Parse(text), value);
    // JSON has no notation for NaN, so null takes its place.
    EXPECT_EQ(Dump(JsonValue(std::nan(""))), "null");
}

TEST(JsonValue, StringsAreEscapedAndInvalidUtf8IsReplaced) {
    struct Case {
        std::string in;
        std::string out;
    };
    // Each invalid byte becomes its own U+FFFD (EF BF BD): the two bytes of a cut sequence give
    // two marks, the three of an encoded surrogate give three.
    const Case cases[] = {
        {"plain", R"("plain")"},
        {"q\"b\\s/", R"("q\"b\\s/")"},
        {"\n\r\t\b\f\x01\x1f", R"("\n\r\t\b\f\u0001\u001f")"},
        {"caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x8d\x8e", "\"caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x8d\x8e\""},
        {"bad\xff!", "\"bad\xef\xbf\xbd!\""},
        {"cut\xe2\x82", "\"cut\xef\xbf\xbd\xef\xbf\xbd\""},
        {"surrogate\xed\xa0\x80", "\"surrogate\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd\""},
    };
    for (const Case& c : cases) {
        const std::string text = Dump(JsonValue(c.in));
        EXPECT_EQ(text, c.out);
        EXPECT_TRUE(Parse(text).Ok()) << text;
    }
}

TEST(JsonValue, FindMemberPrefersTheExactSpelling) {
    // The lower-case spelling comes first, so a lookup that took the first match ignoring case
    // would return "lower".
    auto parsed = Parse(R"({"version":"lower","Version":"exact","BuildType":"x"})");
    ASSERT_TRUE(parsed.Ok());
    ASSERT_NE(FindMember(*parsed, "Version"), nullptr);
    EXPECT_EQ(*FindMember(*parsed, "Version"), "exact");
    EXPECT_EQ(*FindMember(*parsed, "buildtype"), "x");
    EXPECT_EQ(FindMember(*parsed, "Revision"), nullptr);
    // A value that is not an object has no members, and the lookup answers with null instead of
    // throwing.
    EXPECT_EQ(FindMember(JsonValue::array({1}), "Version"), nullptr);
}

TEST(JsonValue, TypedValuesConvertToAndFromTheObjectModel) {
    const JsonValue value = ToJsonValue(std::map<std::string, std::vector<int>>{{"a", {1, 2}}});
    EXPECT_EQ(Dump(value), R"({"a":[1,2]})");
    auto back = FromJsonValue<std::map<std::string, std::vector<int>>>(value);
    ASSERT_TRUE(back.Ok());
    EXPECT_EQ(back->at("a"), (std::vector<int>{1, 2}));
    EXPECT_FALSE(FromJsonValue<std::vector<int>>(JsonValue::object()).Ok());
}

TEST(JsonValue, AFailedResultRefusesItsValue) {
    auto parsed = Parse("{");
    EXPECT_THROW((void)parsed.Value(), std::logic_error);
}

TEST(JsonWriter, MisuseIsAProgrammingError) {
    const JsonSettings settings;
    std::string out;
    JsonWriter writer(out, settings);
    EXPECT_THROW(writer.Key("a"), std::logic_error);
    EXPECT_THROW(writer.EndObject(), std::logic_error);
    writer.BeginArray();
    EXPECT_THROW(writer.Key("a"), std::logic_error);
    EXPECT_THROW(writer.EndObject(), std::logic_error);
    writer.EndArray();
    // The refused calls have written nothing and left the nesting intact, so the array still
    // closes properly.
    EXPECT_EQ(out, "[]");
}
