/*
 * Checks the conversion between JSON text and build information in both directions, with no files
 * or engine involved. Reading has three outcomes that the tests keep apart: a value whose members
 * may be absent, no value for blank text or null, and an exception for text with broken syntax or
 * the wrong shape. The last test ties writing to reading with a round trip.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "Common/BuildPipeline/BuildInfo.h"
#include "Common/Interfaces/SerializationException.h"
#include "Quillmoor/BuildPipeline/BuildInfoSerializer.h"

namespace {

using Tarnwick::BuildPipeline::Engine::Runtime::BuildInfo;
using Tarnwick::Common::Option;
using Tarnwick::Interfaces::SerializationException;
using Tarnwick::Quillmoor::BuildPipeline::Runtime::BuildInfoSerializer;

// Converts to std::optional so that results compare directly with the expected values in the
// table. Both lambdas spell out their return type, because the second would otherwise deduce
// std::nullopt_t and the two branches would differ.
std::optional<std::string> Plain(const Option<std::string>& value) {
    return value.Match([](const std::string& text) -> std::optional<std::string> { return text; },
                       []() -> std::optional<std::string> { return std::nullopt; });
}

// One row of the table; the initialisers follow the member order, and {} for an expected value
// means the member must be absent.
struct ReadCase {
    const char* name;
    const char* text;
    std::optional<std::string> version;
    std::optional<std::string> buildNumber;
    std::optional<std::string> buildType;
    std::optional<std::string> revision;
};

TEST(BuildInfoSerializerTest, ReadsTheFactsTheFileHasAndLeavesTheRestAbsent) {
    const ReadCase cases[] = {
        {"only the version", R"({"Version":"1.4.0"})", "1.4.0", {}, {}, {}},
        {"all four",
         R"({"Version":"1.4.0","BuildNumber":"812","BuildType":"Development","Revision":"3fa9c1e"})", "1.4.0",
         "812", "Development", "3fa9c1e"},
        {"names in any letter case",
         R"({"version":"2.0","BUILDTYPE":"Production"})",
         "2.0",
         {},
         "Production",
         {}},
        {"unknown members ignored", R"({"Version":"1.0","Branch":"main","Flags":[1,2]})", "1.0", {}, {}, {}},
        {"null member is absent", R"({"Version":null,"BuildNumber":"7"})", {}, "7", {}, {}},
        {"a number is read as its text", R"({"BuildNumber":812})", {}, "812", {}, {}},
        {"an empty object", "{}", {}, {}, {}, {}},
    };
    const BuildInfoSerializer serializer;
    for (const ReadCase& c : cases) {
        const Option<BuildInfo> read = serializer.Deserialize(c.text);
        // This has to come before MatchSome, which does not run its callback on an empty option:
        // the four checks would be skipped and the case would pass. It also shows that "{}" gives
        // a value with four absent members, unlike "null", which gives no value.
        ASSERT_TRUE(read.HasValue()) << c.name;
        read.MatchSome([&](const BuildInfo& info) {
            EXPECT_EQ(Plain(info.Version()), c.version) << c.name;
            EXPECT_EQ(Plain(info.BuildNumber()), c.buildNumber) << c.name;
            EXPECT_EQ(Plain(info.BuildType()), c.buildType) << c.name;
            EXPECT_EQ(Plain(info.Revision()), c.revision) << c.name;
        });
    }
}

TEST(BuildInfoSerializerTest, AnEmptyTextOrJsonNullGivesNoBuildInfo) {
    const BuildInfoSerializer serializer;
    // Blank text and a JSON null count as "nothing there" and must not throw, in contrast to the
    // texts in the next test.
    for (const char* text : {"", "  \n", "null"}) {
        EXPECT_FALSE(serializer.Deserialize(text).HasValue()) << '"' << text << '"';
    }
}

TEST(BuildInfoSerializerTest, TextItCannotReadIsASerializationError) {
    const BuildInfoSerializer serializer;
    // The first text is cut off. The next two are valid JSON but not objects. The last two are
    // objects in which a member holds an object or an array; a plain number such as 812 is still
    // accepted as text.
    for (const char* text : {"{\"Version\":", "[\"1.0\"]", "\"1.0\"", R"({"Version":{"major":1}})",
                             R"({"Revision":["a","b"]})"}) {
        EXPECT_THROW((void)serializer.Deserialize(text), SerializationException) << text;
    }
}

TEST(BuildInfoSerializerTest, WritesIndentedJsonThatReadsBackTheSame) {
    const BuildInfoSerializer serializer;
    // Revision is left absent on purpose, so the round trip also covers a member that is written
    // as null and must read back as absent.
    const BuildInfo info(Option<std::string>("1.4.0"), Option<std::string>("812"),
                         Option<std::string>("Development"), Option<std::string>());

    const std::string text = serializer.Serialize(info);

    // The exact text is fixed: two spaces of indent, members in this order, absent ones written as
    // null, and no line break at the end.
    EXPECT_EQ(text,
              "{\n  \"Version\": \"1.4.0\",\n  \"BuildNumber\": \"812\",\n  \"BuildType\": \"Development\",\n"
              "  \"Revision\": null\n}");
    const Option<BuildInfo> back = serializer.Deserialize(text);
    ASSERT_TRUE(back.HasValue());
    back.MatchSome([&](const BuildInfo& read) { EXPECT_EQ(read, info); });
}

}  // namespace
