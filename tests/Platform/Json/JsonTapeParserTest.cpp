/*
 * Compares Platform::Json::Parse with the JSON library's own parser on fixed texts and on randomly
 * damaged documents. Reference runs the library and turns its exceptions into an empty optional;
 * ExpectSameAsReference then demands the same verdict and, for accepted text, the same value and
 * the same dump. The tables therefore state no expected results, since the reference decides. A
 * last test checks the position given in an error, which the comparison does not cover.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "Platform/Json/JsonValue.h"

using Platform::Json::JsonValue;

// The game reads JSON with its own scanner; the JSON library's parser is the reference it must agree with.
namespace {

// Catching the base class matters: the library reports bad syntax and a number too large for a
// double, such as 1e400, with different exception types.
std::optional<JsonValue> Reference(const std::string& text) {
    try {
        return JsonValue::parse(text);
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

void ExpectSameAsReference(const std::string& text) {
    const auto expected = Reference(text);
    const auto actual = Platform::Json::Parse(text);
    // Stops here on a mismatch, because dereferencing actual below needs a successful result.
    ASSERT_EQ(actual.Ok(), expected.has_value())
        << "text: " << text << "\nours: " << (actual.Ok() ? "accepted" : actual.Error().ToString());
    if (expected) {
        EXPECT_EQ(*actual, *expected) << text;
        // The library's == treats 1 and 1.0 as equal, so the text is compared as well to catch a
        // number of the wrong kind.
        EXPECT_EQ(Platform::Json::Dump(*actual), expected->dump()) << text;
    }
}

}  // namespace

TEST(JsonTapeParser, AcceptsWhatTheReferenceAccepts) {
    // The long integers step over the limits of int64 and uint64: 18446744073709551616 is 2^64 and
    // fits neither. 1e-400 is too small for a double but, unlike 1e400, is not an error.
    const std::vector<std::string> texts = {
        "{}",
        "[]",
        " \t\r\n{ } ",
        "0",
        "-0",
        "1",
        "-1",
        "123456789",
        "0.5",
        "-0.0",
        "1e5",
        "1E+5",
        "1e-5",
        "2.5e3",
        "9223372036854775807",
        "-9223372036854775808",
        "18446744073709551615",
        "18446744073709551616",
        "-9223372036854775809",
        "1e-400",
        "4.9e-324",
        "1.7976931348623157e308",
        "true",
        "false",
        "null",
        R"("")",
        R"("a\"b\\c\/d\b\f\n\r\t")",
        R"("\u0041\u00e9\u20AC\ud83c\udf4e")",
        "\"caf\xc3\xa9 \xf0\x9f\x8d\x8e\"",
        R"({"a":{"b":[1,2,{"c":null}]},"d":"e"})",
        R"({"dup":1,"dup":2})",
        "[[[[[]]]]]",
        "\xEF\xBB\xBF{\"bom\":true}",
        R"([1,-2,3.25,"x",true,null])",
        R"({"":0})",
        "\"\x7f\"",
    };
    for (const std::string& text : texts) {
        ExpectSameAsReference(text);
    }
}

TEST(JsonTapeParser, RejectsWhatTheReferenceRejects) {
    // The byte sequences near the end cover separate UTF-8 rules: cut sequences, an encoded
    // surrogate (ED A0 80), an overlong form (C0 AF) and a value above U+10FFFF (F5).
    const std::vector<std::string> texts = {
        "",
        " ",
        "{",
        "}",
        "[",
        "]",
        "[1,]",
        "[,1]",
        "{,}",
        R"({"a":1,})",
        R"({"a" 1})",
        R"({a:1})",
        R"({"a":})",
        "01",
        "-",
        "+1",
        "1.",
        ".5",
        "1e",
        "1e+",
        "0x10",
        "NaN",
        "Infinity",
        "tru",
        "nul",
        "True",
        "1e400",
        "-1e400",
        R"("abc)",
        "\"a\nb\"",
        "\"\t\"",
        R"("\x")",
        R"("\u12")",
        R"("\u12G4")",
        R"("\ud83c")",
        R"("\udf4e")",
        R"("\ud83c\u0041")",
        "\"\xff\"",
        "\"\xc3\"",
        "\"\xe2\x82\"",
        "\"\xed\xa0\x80\"",
        "\"\xc0\xaf\"",
        "\"\xf5\x80\x80\x80\"",
        "{} {}",
        "[1] 2",
        "/* c */ {}",
        "{\"a\":1}\x00",
        "'a'",
    };
    for (const std::string& text : texts) {
        ExpectSameAsReference(text);
    }
}

TEST(JsonTapeParser, AgreesWithTheReferenceOnMutatedDocuments) {
    const std::string seed =
        R"({"generalSave":{"Level":12,"lastEnergyTickTime":637812345678901234,"HasInitialized":true},)"
        R"("boardSave":{"BoardItems":[{"itemDataName":"Chain1_\u00e92","x":-3,"r":2.5e-3},null,[]]},)"
        R"("txt":"a\"b\\n\ud83c\udf4e","e":{}})";
    const std::string alphabet = "{}[]:,\"\\ 0123456789.eE+-tfnulrsa\n\t\x01\x7f\xc3\xa9\xff";
    // A fixed seed repeats the same texts on each run. Plain % is used because the standard fixes
    // the output of mt19937 but not that of its distributions.
    std::mt19937 random(20240521);
    int accepted = 0;
    for (int round = 0; round < 4000; ++round) {
        std::string text = seed;
        const int edits = 1 + static_cast<int>(random() % 3);
        // Erasing can shorten the text, and an empty one would make the % below divide by zero.
        for (int e = 0; e < edits && !text.empty(); ++e) {
            const std::size_t at = random() % text.size();
            const char c = alphabet[random() % alphabet.size()];
            switch (random() % 3) {
                case 0:
                    text[at] = c;
                    break;
                case 1:
                    text.insert(text.begin() + static_cast<std::ptrdiff_t>(at), c);
                    break;
                default:
                    text.erase(at, 1);
                    break;
            }
        }
        accepted += Reference(text).has_value() ? 1 : 0;
        ExpectSameAsReference(text);
        // An ASSERT inside the helper leaves only the helper, so the loop has to stop itself or
        // one defect could be reported thousands of times.
        if (::testing::Test::HasFailure()) {
            break;
        }
    }
    EXPECT_GT(accepted, 100);  // the mutations must also exercise the accepting paths
}

TEST(JsonTapeParser, ErrorsSayWhereTheTextWentWrong) {
    const auto result = Platform::Json::Parse("{\n  \"a\": tru\n}");
    ASSERT_FALSE(result.Ok());
    // The brace and line break take 2 bytes and the text before the literal 7, which gives offset
    // 9. Offsets count from zero, but lines and columns from one, hence column 8.
    EXPECT_EQ(result.Error().byteOffset, 9u);  // the start of the bad literal
    EXPECT_NE(result.Error().message.find("line 2, column 8"), std::string::npos) << result.Error().message;
}
