/*
 * Pins the byte layout of the notifications file and how reading reacts to good, absent and
 * damaged files. Tests write through the serializer or put raw bytes in the same path, then
 * compare the bytes, the entries read back and the log. Three outcomes are kept apart: no value
 * for a missing or zero-length file, an empty list for a valid file without entries, and an empty
 * list with one warning for a damaged one.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Engine/LogType.h"
#include "Quillmoor/Messaging/DefaultSerializer.h"
#include "Quillmoor/Messaging/MessagingTestSupport.h"
#include "Support/EngineFixture.h"

namespace Tarnwick::Quillmoor::Messaging {
namespace {

using Tarnwick::Common::Option;
using Testing::RecordedNotification;
using Testing::RecordingPlatform;

// 2026-06-01 10:00 on the local wall clock.
constexpr int64_t kDeliveryTicks = 639159048000000000LL;

class DefaultSerializerTest : public Platform::Testing::EngineFixture {
protected:
    // The same path that serializer_ is given, so raw bytes written here are what Deserialize
    // reads.
    [[nodiscard]] std::filesystem::path File() const { return DataDir() / "notifications.bin"; }

    void WriteBytes(const std::string& bytes) const {
        std::ofstream out(File(), std::ios::binary | std::ios::trunc);
        // The stream's destructor flushes and closes the file before the method returns.
        out << bytes;
    }
    [[nodiscard]] std::string ReadBytes() const {
        std::ifstream in(File(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // An empty option stands for a field that is not set. Body, group and delivery time are fixed,
    // so tests vary just the title, id and badge.
    static std::shared_ptr<PendingNotification> Entry(Option<std::string> title, Option<int32_t> id,
                                                      Option<int32_t> badge) {
        auto notification = std::make_shared<RecordedNotification>();
        notification->SetId(id);
        notification->SetTitle(std::move(title));
        notification->SetBody(std::string("b"));
        notification->SetGroup(std::string("Default"));
        notification->SetBadgeNumber(badge);
        notification->SetDeliveryTime(Platform::DateTime(kDeliveryTicks, Platform::DateTimeKind::Local));
        return std::make_shared<PendingNotification>(notification);
    }

    DefaultSerializer serializer_{DataDir() / "notifications.bin"};
    RecordingPlatform platform_;
};

TEST_F(DefaultSerializerTest, WritesTheDocumentedBytesAndReadsAnAbsentTitleBackAsEmpty) {
    serializer_.Serialize({Entry({}, 7, 3)});

    // Version byte, little-endian count, then the entry: id as a flag and four bytes, texts with a
    // length in front, badge like the id, and eight bytes of ticks. The absent title is a lone
    // zero length, which is why it reads back as an empty string. The literals are split because a
    // hex escape takes every hex digit after it: "\x01b" would be one character. The explicit
    // length keeps the embedded zero bytes.
    const std::string expected(
        "\x00"
        "\x01\x00\x00\x00"
        "\x01\x07\x00\x00\x00"
        "\x00"
        "\x01"
        "b"
        "\x00"
        "\x07"
        "Default"
        "\x01\x03\x00\x00\x00"
        "\x00\x50\x04\x8b\xc4\xbf\xde\x08",
        1 + 4 + 5 + 1 + 2 + 1 + 8 + 5 + 8);
    EXPECT_EQ(ReadBytes(), expected);

    const auto read = serializer_.Deserialize(platform_).GetOrElse({});
    ASSERT_EQ(read.size(), 1U);
    const auto& notification = *read.front();
    EXPECT_EQ(notification.Id(), Option<int32_t>(7));
    EXPECT_EQ(notification.Title(), Option<std::string>(std::string()));
    EXPECT_EQ(notification.Body(), Option<std::string>(std::string("b")));
    EXPECT_EQ(notification.Group(), Option<std::string>(std::string("Default")));
    EXPECT_EQ(notification.BadgeNumber(), Option<int32_t>(3));
    const auto time = notification.DeliveryTime().GetOrElse(Platform::DateTime());
    EXPECT_EQ(time.Ticks(), kDeliveryTicks);
    // The eight time bytes equal the plain tick count, so the file carries no kind; the reader
    // supplies Local.
    EXPECT_EQ(time.Kind(), Platform::DateTimeKind::Local);
}

TEST_F(DefaultSerializerTest, KeepsEntriesWithoutIdOrBadgeAndLongTextsInOrder) {
    // 300 is 2 * 128 + 44, so the length prefix is the two bytes AC 02. A reader that took one
    // byte would lose its place and misread the second entry too.
    const std::string longTitle(300, 'x');  // a length of two 7-bit groups
    serializer_.Serialize({Entry(longTitle, {}, {}), Entry(std::string("second"), 9, {})});

    const auto read = serializer_.Deserialize(platform_).GetOrElse({});
    ASSERT_EQ(read.size(), 2U);
    EXPECT_FALSE(read[0]->Id().HasValue());
    EXPECT_FALSE(read[0]->BadgeNumber().HasValue());
    EXPECT_EQ(read[0]->Title(), Option<std::string>(longTitle));
    EXPECT_EQ(read[1]->Title(), Option<std::string>(std::string("second")));
    EXPECT_EQ(read[1]->Id(), Option<int32_t>(9));
}

TEST_F(DefaultSerializerTest, AnEmptyListStillWritesTheHeaderAndReadsAsEmpty) {
    serializer_.Serialize({});

    // One version byte and a four-byte count of zero.
    EXPECT_EQ(ReadBytes(), std::string("\x00\x00\x00\x00\x00", 5));
    const auto read = serializer_.Deserialize(platform_);
    ASSERT_TRUE(read.HasValue());
    // The fallback holds one entry, so an absent value could not pass for an empty list.
    EXPECT_TRUE(read.GetOrElse({std::make_shared<RecordedNotification>()}).empty());
}

TEST_F(DefaultSerializerTest, NoFileOrAZeroLengthFileReadsAsNothing) {
    EXPECT_FALSE(serializer_.Deserialize(platform_).HasValue());
    // The file now exists but has no bytes; it must be treated like a missing one, without the
    // warning for damage.
    WriteBytes("");
    EXPECT_FALSE(serializer_.Deserialize(platform_).HasValue());
    EXPECT_EQ(Logs().Count(Platform::Engine::LogType::Warning), 0);
}

// One damaged file. The name becomes the test's suffix, so it must be unique among the cases; the
// bytes are built with an explicit length because they contain zeros.
struct DamagedCase {
    const char* name;
    std::string bytes;
};

class DamagedFileTest : public DefaultSerializerTest, public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedFileTest, ReadsAsAnEmptyListWithAWarning) {
    WriteBytes(GetParam().bytes);

    const auto read = serializer_.Deserialize(platform_);

    ASSERT_TRUE(read.HasValue());
    EXPECT_TRUE(read.GetOrElse({std::make_shared<RecordedNotification>()}).empty());
    // Exactly one warning is expected, however many entries the damaged file promises.
    EXPECT_EQ(Logs().Count(Platform::Engine::LogType::Warning,
                           "The notifications file is damaged and was ignored."),
              1);
}

// Each case ends at a different point of the layout. "count_cut_short" has two of the four count
// bytes. "text_past_the_end" has no id and a title length of 127 with 13 bytes left.
// "entry_cut_short" has six zero flags and lengths, then two of the eight time bytes: 5 + 6 + 2 =
// 13.
INSTANTIATE_TEST_SUITE_P(
    Damage, DamagedFileTest,
    ::testing::Values(
        DamagedCase{"version_only", std::string("\x00", 1)},
        DamagedCase{"count_cut_short", std::string("\x00\x01\x00", 3)},
        // 2^31-1 entries promised by a file of a few bytes: nothing is allocated for them.
        DamagedCase{"count_beyond_the_bytes", std::string("\x00\xff\xff\xff\x7f\x00\x00\x00\x00\x00", 10)},
        DamagedCase{"text_past_the_end", std::string("\x00\x01\x00\x00\x00\x00\x7f"
                                                     "ab\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00",
                                                     20)},
        DamagedCase{"entry_cut_short", std::string("\x00\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00"
                                                   "\x00\x00",
                                                   13)}),
    [](const ::testing::TestParamInfo<DamagedCase>& info) { return std::string(info.param.name); });

TEST_F(DefaultSerializerTest, AFailedWriteIsLoggedAndDoesNotThrow) {
    // Opening a directory for writing fails on any platform, without changing permissions.
    std::filesystem::create_directories(File());  // a folder where the file should be

    EXPECT_NO_THROW(serializer_.Serialize({Entry(std::string("t"), 1, {})}));

    // The sum accepts either log type but requires a single entry between them.
    EXPECT_EQ(
        Logs().Count(Platform::Engine::LogType::Exception, "The notifications file could not be written: ") +
            Logs().Count(Platform::Engine::LogType::Error, "The notifications file could not be written: "),
        1);
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Messaging
