/*
 * Pins the written form of the save by comparing whole JSON strings, so a change in member order,
 * number format or the leaving out of defaults fails here. Some tests use EveryForm, which Write
 * and Read pass through the serializer with the settings of SaveConverter, so that a rule can be
 * checked without a real sub-save. Others give whole documents to SaveConverter::FromJson and
 * ToJson, where reading can also add a sub-save that the text lacked. Several tests write again
 * what they have just read, which shows both what was kept and what was dropped.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Common/Option/Option.h"
#include "Platform/Core/DateTime.h"
#include "Platform/Core/Guid.h"
#include "Platform/Core/TimeSpan.h"
#include "Platform/Json/ClassContract.h"
#include "Platform/Json/JsonSerializer.h"
#include "Quillmoor/GameSave/Events/EventsSave.h"
#include "Quillmoor/GameSave/InAppReviewSave.h"
#include "Quillmoor/GameSave/PlayerSave.h"
#include "Quillmoor/GameSave/SaveConverter.h"
#include "Quillmoor/GameSave/Serialization/JsonConverters/GameSaveTimeConverter.h"
#include "Quillmoor/GameSave/Serialization/OptionJsonTraits.h"
#include "Quillmoor/GameSave/Serialization/RecordListConverter.h"
#include "SaveTestSupport.h"

namespace Tarnwick::Quillmoor::GameSave {
namespace {

using Platform::DateTime;
using Platform::DateTimeKind;
using Platform::Guid;
using Platform::TimeSpan;
using Serialization::JsonConverters::GameSaveTimeConverter;

// Busy is 3 rather than 1, so the expected "mood":3 shows that the enum's own number is written,
// not its position or its name.
enum class Mood { Calm = 0, Busy = 3 };

// With amount at 0 nothing is left to write, so a default Entry appears as {} in the expected
// texts.
struct Entry {
    int32_t amount = 0;
    Platform::Json::ExtensionData unknownJsonFields;

    static const Platform::Json::ClassContract<Entry>& JsonContract() {
        // Built on the first call and kept for the rest of the program, so the returned reference
        // stays valid.
        static const auto contract = Platform::Json::ClassContract<Entry>()
                                         .Field("amount", &Entry::amount)
                                         .Extension(&Entry::unknownJsonFields);
        return contract;
    }
};

// One member of each form the save uses.
struct EveryForm {
    // The capital letter matters: one test reads the key "level" into this member and expects
    // "Level" when it is written.
    int32_t Level = 0;
    int64_t big = 0;
    bool flag = false;
    double ratio = 0;
    Mood mood = Mood::Calm;
    Guid id;
    std::optional<std::string> text;
    std::optional<int64_t> ticks;
    DateTime isoTime;
    // Same type as isoTime; only the converter named in the contract makes this one a tick number
    // instead of ISO text.
    DateTime tickTime;
    std::optional<DateTime> optionalTickTime;
    std::optional<TimeSpan> span;
    std::shared_ptr<Entry> record;
    Tarnwick::Common::Option<std::shared_ptr<Entry>> optionRecord;
    Tarnwick::Common::Option<std::vector<std::string>> optionList;
    std::vector<std::shared_ptr<Entry>> list;
    Platform::Json::ExtensionData unknownJsonFields;

    static const Platform::Json::ClassContract<EveryForm>& JsonContract() {
        // Fields are written in the order they are registered here, with the extension data after
        // them. Moving a line changes the expected strings below.
        static const auto contract =
            Platform::Json::ClassContract<EveryForm>()
                .Field("Level", &EveryForm::Level)
                .Field("big", &EveryForm::big)
                .Field("flag", &EveryForm::flag)
                .Field("ratio", &EveryForm::ratio)
                .Field("mood", &EveryForm::mood)
                .Field("id", &EveryForm::id)
                .Field("text", &EveryForm::text)
                .Field("ticks", &EveryForm::ticks)
                .Field("isoTime", &EveryForm::isoTime)
                .FieldWith("tickTime", &EveryForm::tickTime, GameSaveTimeConverter{})
                .FieldWith("optionalTickTime", &EveryForm::optionalTickTime, GameSaveTimeConverter{})
                .FieldWith("span", &EveryForm::span, GameSaveTimeConverter{})
                .Field("record", &EveryForm::record)
                .Field("optionRecord", &EveryForm::optionRecord)
                .Field("optionList", &EveryForm::optionList)
                .FieldWith("list", &EveryForm::list, Serialization::RecordListConverter{})
                .Extension(&EveryForm::unknownJsonFields);
        return contract;
    }
};

std::string Write(const EveryForm& value) {
    return Platform::Json::ToJson(value, SaveConverter::Settings());
}

// Reports a failed read with EXPECT, because gtest's ASSERT macros cannot be used in a function
// that returns a value. The test then goes on with a default EveryForm.
EveryForm Read(const std::string& json) {
    auto read = Platform::Json::FromJson<EveryForm>(json, SaveConverter::Settings());
    EXPECT_TRUE(read.Ok()) << (read.Ok() ? "" : read.Error().ToString());
    return read.Ok() ? std::move(read).Value() : EveryForm{};
}

TEST(SaveConventionsTest, DefaultsAreLeftOutButAnEmptyListIsWritten) {
    EveryForm value;
    // Zero numbers, false, Calm, the default id and times and the empty optionals leave no key at
    // all. The list is the one member here that is written while empty.
    EXPECT_EQ(Write(value), R"({"list":[]})");

    // Empty text is a value; only absent text is left out.
    value.text = "";
    EXPECT_EQ(Write(value), R"({"text":"","list":[]})");
}

TEST(SaveConventionsTest, EveryFormWritesItsValueAndReadsItBack) {
    EveryForm value;
    value.Level = -4;
    // This is 2^53 + 1, which a double cannot hold: it would round to 9007199254740992. The exact
    // digits show that the value stays an integer.
    value.big = 9'007'199'254'740'993;
    value.flag = true;
    value.ratio = 0.1;
    value.mood = Mood::Busy;
    // Parsed from upper case but expected in lower case.
    value.id = *Guid::Parse("0F8FAD5B-D9CB-469F-A165-70867728950E");
    value.text = "hi";
    value.ticks = 5;
    // The 500 milliseconds are written as ".5", without trailing zeros.
    value.isoTime = DateTime(2021, 6, 1, 10, 0, 0, 500, DateTimeKind::Utc);
    // The Local kind does not alter the number: the same tick count is expected in the text.
    value.tickTime = DateTime(637'580'952'000'000'000, DateTimeKind::Local);
    value.optionalTickTime = DateTime(1, DateTimeKind::Utc);
    // 90 seconds at 10,000,000 ticks each give the expected 900000000.
    value.span = TimeSpan::FromSeconds(90);
    value.record = std::make_shared<Entry>();
    value.optionRecord = std::make_shared<Entry>();
    value.optionList = std::vector<std::string>{"a"};
    value.list.push_back(std::make_shared<Entry>());

    const std::string expected =
        R"({"Level":-4,"big":9007199254740993,"flag":true,"ratio":0.1,"mood":3,)"
        R"("id":"0f8fad5b-d9cb-469f-a165-70867728950e","text":"hi","ticks":5,"isoTime":"2021-06-01T10:00:00.5Z",)"
        R"("tickTime":637580952000000000,"optionalTickTime":1,"span":900000000,"record":{},"optionRecord":{},)"
        R"("optionList":["a"],"list":[{}]})";
    EXPECT_EQ(Write(value), expected);
    // Comparing text again covers reading for all members without an equality operator on
    // EveryForm.
    EXPECT_EQ(Write(Read(expected)), expected);
}

TEST(SaveConventionsTest, NullLeavesMembersAbsentAndListsEmpty) {
    // Level is a plain integer with no absent state, so its null must read without an error and
    // leave 0, which the final write then omits.
    const EveryForm value =
        Read(R"({"text":null,"ticks":null,"record":null,"optionRecord":null,"optionList":null,"list":null,)"
             R"("optionalTickTime":null,"span":null,"Level":null})");
    EXPECT_FALSE(value.text.has_value());
    EXPECT_FALSE(value.ticks.has_value());
    EXPECT_EQ(value.record, nullptr);
    EXPECT_FALSE(value.optionRecord.HasValue());
    EXPECT_FALSE(value.optionList.HasValue());
    EXPECT_TRUE(value.list.empty());
    EXPECT_FALSE(value.optionalTickTime.has_value());
    EXPECT_FALSE(value.span.has_value());
    EXPECT_EQ(Write(value), R"({"list":[]})");
}

TEST(SaveConventionsTest, NullRecordInAListReadsAsADefaultRecord) {
    const EveryForm value = Read(R"({"list":[{"amount":2},null]})");
    ASSERT_EQ(value.list.size(), 2u);
    // The null keeps its place in the list but becomes a real object, so code that walks the list
    // can dereference the element.
    ASSERT_NE(value.list[1], nullptr);
    EXPECT_EQ(value.list[0]->amount, 2);
    EXPECT_EQ(value.list[1]->amount, 0);
}

TEST(SaveConventionsTest, KeyMatchesExactlyElseIgnoringCase) {
    // No key is spelled "level" or "BIG", so both fall back to the match that ignores case. They
    // are written back under the declared spelling, while "Unknown" is kept as it came and follows
    // the declared members.
    const EveryForm value = Read(R"({"level":5,"BIG":3,"Unknown":1})");
    EXPECT_EQ(value.Level, 5);
    EXPECT_EQ(value.big, 3);
    EXPECT_EQ(Write(value), R"({"Level":5,"big":3,"list":[],"Unknown":1})");
}

TEST(SaveConventionsTest, TypeMarkerSelectsNothing) {
    // The marker is also not kept as an unknown field: it is gone from both levels when the value
    // is written.
    const EveryForm value = Read(R"({"$type":"Other, Assembly","record":{"$type":"Other","amount":1}})");
    ASSERT_NE(value.record, nullptr);
    EXPECT_EQ(value.record->amount, 1);
    EXPECT_EQ(Write(value), R"({"record":{"amount":1},"list":[]})");
}

TEST(SaveConventionsTest, LargeIntegersSurviveDigitForDigit) {
    // The empty inAppReviewSave is part of the input because reading adds that sub-save; without
    // it the written text would differ from the input.
    const std::string json =
        R"({"generalSave":{"future":9007199254740993},"inAppReviewSave":{},"serverOverride":1})";
    auto save = SaveConverter::FromJson(json);
    ASSERT_TRUE(save.Ok());
    EXPECT_EQ(SaveConverter::ToJson(**save), json);

    EXPECT_EQ(Read(R"({"tickTime":9007199254740993})").tickTime.Ticks(), 9'007'199'254'740'993);
    EXPECT_EQ(Write(Read(R"({"tickTime":9007199254740993})")), R"({"tickTime":9007199254740993,"list":[]})");
}

TEST(SaveConventionsTest, UnreadableTextFailsWithoutLogging) {
    const Tests::SaveLogCapture log;
    // The cases cover blank text, valid JSON that is not an object, cut-off text, members of the
    // wrong type and a second value after the first. 3000000000 is above the 32-bit signed maximum
    // of 2147483647.
    for (const char* json :
         {"", "   ", "null", "[]", "42", "{", R"({"generalSave":[]})", R"({"serverOverride":"x"})",
          R"({"serverOverride":3000000000})", R"({"serverOverride":1.5})", "{} {}"}) {
        const auto read = SaveConverter::FromJson(json);
        EXPECT_FALSE(read.Ok()) << json;
    }
    EXPECT_TRUE(log.Messages().empty());
}

TEST(SaveConventionsTest, AnEmptyObjectReadsAsADocumentWithOnlyANewReviewSubSave) {
    const auto read = SaveConverter::FromJson("{}");
    ASSERT_TRUE(read.Ok());
    const auto review = (*read)->InAppReviewSave().GetOrElse(nullptr);
    ASSERT_NE(review, nullptr);
    EXPECT_FALSE(review->IsCompleted());
    EXPECT_FALSE((*read)->TaskSave().HasValue());
    // The added review sub-save is written although it is empty, whereas the absent task sub-save
    // leaves no key.
    EXPECT_EQ(SaveConverter::ToJson(**read), R"({"inAppReviewSave":{}})");
}

TEST(SaveConventionsTest, OldActiveEventsAreWrittenUnderTheirOldKey) {
    PlayerSave save;
    auto events = std::make_shared<Events::EventsSave>();
    auto old = std::make_shared<Events::EventModel>();
    old->SetIdentifier(*Guid::Parse("00000000-0000-0000-0000-0000000000ab"));
    old->SetStartTime(DateTime(2021, 6, 1, 0, 0, 0, 0, DateTimeKind::Utc));
    events->activeEvents.push_back(old);
    save.SetEventsSave(events);

    // This save was built in code, not read, so no inAppReviewSave appears. The three event lists
    // that stay empty are still written.
    EXPECT_EQ(SaveConverter::ToJson(save),
              R"({"eventsSave":{"ActiveEvents":[{"StartTime":"2021-06-01T00:00:00Z",)"
              R"("Identifier":"00000000-0000-0000-0000-0000000000ab"}],"PastEvents":[],"activeEventsV2":[],)"
              R"("pastEventsV2":[]}})");
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::GameSave
