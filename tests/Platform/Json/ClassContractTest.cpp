/*
 * Pins down how a contract, the table of named members that a type returns from its static
 * JsonContract(), drives both the writing and the reading of JSON. Writing tests compare the exact
 * text, so the order in which members are registered is part of what they check. Reading tests
 * mostly go through Read, which turns a failure into a test failure, while tests of refused input
 * call FromJson directly and inspect the error. SaveSettings leaves out defaults and allows type
 * markers; tests that pass no settings see the plain behaviour instead. Local structs declare
 * their own contracts where a particular option or member kind is needed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/Json/JsonSerializer.h"
#include "Platform/Json/JsonValue.h"
#include "SampleTypes.h"

using namespace Platform::Json;
using JsonSamples::BoardItem;
using JsonSamples::Colour;
using JsonSamples::Document;
using JsonSamples::GeneralSave;

namespace {

// Many expected strings below rest on both settings: Ignore drops members at their default, and
// Auto writes a $type marker where a member declares a typeName.
JsonSettings SaveSettings() {
    JsonSettings settings;
    settings.defaultValueHandling = DefaultValueHandling::Ignore;
    settings.typeNameHandling = TypeNameHandling::Auto;
    return settings;
}

// A failed read is reported but does not stop the test, so a default T is returned instead of
// asking the failed result for its value. T therefore needs a default constructor.
template <class T>
T Read(std::string_view text, const JsonSettings& settings = {}) {
    auto result = FromJson<T>(text, settings);
    EXPECT_TRUE(result.Ok()) << (result.Ok() ? "" : result.Error().ToString());
    return result.Ok() ? std::move(result).Value() : T{};
}

}  // namespace

TEST(ClassContract, OnlyNonDefaultMembersAreWrittenWhenDefaultsAreIgnored) {
    // Holds one member of each kind, all at their defaults, so that a kind whose default is not
    // recognised shows up as extra text in the output.
    struct Scalars {
        int Level = 0;
        int64_t Experience = 0;
        double Ratio = 0;
        bool HasInitialized = false;
        std::string Name;
        Colour Tint = Colour::Red;
        std::optional<int64_t> lastEnergyTickTime;
        std::optional<Platform::DateTime> nextAdTime;
        Platform::DateTime claimedDate;
        Platform::TimeSpan length;
        Platform::Guid id;
        std::shared_ptr<BoardItem> item;
        static const ClassContract<Scalars>& JsonContract() {
            // The contract is built on the first call and the same object is returned afterwards,
            // so the reference stays valid while readers and writers use it.
            static const auto contract =
                ClassContract<Scalars>()
                    .Field("Level", &Scalars::Level)
                    .Field("Experience", &Scalars::Experience)
                    .Field("Ratio", &Scalars::Ratio)
                    .Field("HasInitialized", &Scalars::HasInitialized)
                    .Field("Name", &Scalars::Name)
                    .Field("Tint", &Scalars::Tint)
                    .Field("lastEnergyTickTime", &Scalars::lastEnergyTickTime)
                    .FieldWith("nextAdTime", &Scalars::nextAdTime, TickTimeConverter{})
                    .Field("claimedDate", &Scalars::claimedDate)
                    .Field("length", &Scalars::length)
                    .Field("id", &Scalars::id)
                    .Field("item", &Scalars::item);
            return contract;
        }
    };
    Scalars scalars;
    // One changed member shows that skipping is decided per member: the other eleven vanish and
    // Level alone is left.
    scalars.Level = 5;
    EXPECT_EQ(ToJson(scalars, SaveSettings()), R"({"Level":5})");
}

TEST(ClassContract, EmptyListsAreNotDefaults) {
    GeneralSave save;
    // The default that counts for skipping is the zero of the type, not what the constructor sets.
    // maxEnergy starts at 100 and would be written as "MaxEnergy":100, so it is set to 0 to drop
    // out.
    save.maxEnergy = 0;
    // Empty containers are written as [] and {} because they differ from null, which is the state
    // that Ignore leaves out.
    EXPECT_EQ(ToJson(save, SaveSettings()), R"({"items":[],"tags":[],"resources":{}})");
}

TEST(ClassContract, EmptyDocumentIsAnEmptyObject) {
    EXPECT_EQ(ToJson(Document{}, SaveSettings()), "{}");
}

TEST(ClassContract, DefaultsAreWrittenUnderDefaultSettings) {
    BoardItem item;
    // Without Ignore, empty strings, zeros, false and null pointers all appear, in the order of
    // registration. Extension data that is absent adds nothing.
    EXPECT_EQ(ToJson(item), R"({"itemDataName":"","x":0,"y":0,"isLocked":false})");
    Document document;
    EXPECT_EQ(ToJson(document), R"({"generalSave":null,"bonusItem":null,"serverOverride":0})");
}

TEST(ClassContract, UnknownMembersSurviveReadAndWriteAfterTheKnownOnes) {
    // Unknown members stand first at two levels here ("x" and "zz") and last inside an item
    // ("glow"), so the expected text below shows them moved behind the known ones.
    const std::string text =
        R"({"x":{"y":1},"generalSave":{"zz":[1,2],"Level":3,"items":[{"x":4,"glow":true}]},"serverOverride":2})";
    auto document = Read<Document>(text, SaveSettings());
    ASSERT_TRUE(document.generalSave);
    EXPECT_EQ(document.generalSave->Level(), 3);
    // The rewritten text also gains members the input lacked: MaxEnergy comes from the
    // constructor's 100, and tags and resources are empty but not defaults. The item's y is 0 and
    // stays out.
    EXPECT_EQ(ToJson(document, SaveSettings()),
              R"({"generalSave":{"Level":3,"items":[{"x":4,"glow":true}],"tags":[],"resources":{},)"
              R"("MaxEnergy":100,"zz":[1,2]},"serverOverride":2,"x":{"y":1}})");
}

TEST(ClassContract, MissingMembersKeepConstructorDefaultsAndNullLeavesOptionalsAbsent) {
    auto save =
        Read<GeneralSave>(R"({"Level":2,"lastEnergyTickTime":null,"nickname":null,"MaxEnergy":null})");
    EXPECT_EQ(save.Level(), 2);
    EXPECT_EQ(save.maxEnergy, 100);  // null cannot make an int absent: it keeps its value
    EXPECT_FALSE(save.lastEnergyTickTime.has_value());
    EXPECT_FALSE(save.nickname.has_value());

    // For a pointer member null is a valid value that leaves the pointer empty. It neither fails
    // nor creates a default object.
    auto document = Read<Document>(R"({"generalSave":null})");
    EXPECT_EQ(document.generalSave, nullptr);
}

TEST(ClassContract, PopulateKeepsWhatTheTextDoesNotMention) {
    GeneralSave save;
    // Coins is set beforehand and missing from the text, so it must come through unchanged;
    // reading into a fresh object would lose the 40.
    save.SetCoins(40);
    save.tags = {"old"};
    ASSERT_TRUE(PopulateFromJson(R"({"Level":7,"tags":["new"]})", save).Ok());
    EXPECT_EQ(save.Level(), 7);
    EXPECT_EQ(save.Coins(), 40);
    EXPECT_EQ(save.tags, std::vector<std::string>{"new"});  // lists are replaced, never appended to
}

TEST(ClassContract, LargeIntegersStayExact) {
    auto save = Read<GeneralSave>(R"({"lastEnergyTickTime":621355968000000000})");
    ASSERT_TRUE(save.lastEnergyTickTime);
    EXPECT_EQ(*save.lastEnergyTickTime, 621355968000000000LL);
    // The comma in the pattern pins the end of the number, so a ".0" or further digits would not
    // match. It relies on another member being written after this one.
    EXPECT_NE(ToJson(save).find(R"("lastEnergyTickTime":621355968000000000,)"), std::string::npos);

    // A double has 53 significant bits and this value needs 63, so a detour through double would
    // round it up to 2^63, which int64_t cannot hold.
    auto extreme = Read<GeneralSave>(R"({"lastEnergyTickTime":9223372036854775807})");
    EXPECT_EQ(*extreme.lastEnergyTickTime, INT64_MAX);
}

TEST(ClassContract, NamesMatchExactlyFirstThenIgnoringCase) {
    auto save = Read<GeneralSave>(R"({"level":4,"hasinitialized":true})");
    EXPECT_EQ(save.Level(), 4);
    EXPECT_TRUE(save.hasInitialized);
    // A match that ignores case counts as known. If the value were also kept as unknown, writing
    // the object would give the same member twice under two spellings.
    EXPECT_TRUE(save.Unknown().IsAbsent());
}

TEST(ClassContract, EnumsAreWrittenAsIntegersAndReadFromIntegersOrNames) {
    GeneralSave save;
    save.colour = Colour::Blue;
    EXPECT_NE(ToJson(save, SaveSettings()).find(R"("colour":2)"), std::string::npos);

    struct Case {
        const char* json;
        Colour expected;
    };
    // Four spellings are accepted: a number, the exact name, the name in another case, and a
    // number held in a string, where "2" gives Blue.
    for (const Case& c :
         {Case{R"({"colour":1})", Colour::Green}, Case{R"({"colour":"Blue"})", Colour::Blue},
          Case{R"({"colour":"green"})", Colour::Green}, Case{R"({"colour":"2"})", Colour::Blue}}) {
        EXPECT_EQ(Read<GeneralSave>(c.json).colour, c.expected) << c.json;
    }
}

TEST(ClassContract, GuidsAreHyphenatedText) {
    GeneralSave save;
    save.id = *Platform::Guid::Parse("0f8fad5b-d9cb-469f-a165-70867728950e");
    const std::string json = ToJson(save, SaveSettings());
    EXPECT_NE(json.find(R"("id":"0f8fad5b-d9cb-469f-a165-70867728950e")"), std::string::npos);
    // Comparing with the original id shows that the text carries the whole value, not just that it
    // has the right shape.
    EXPECT_EQ(Read<GeneralSave>(json).id, save.id);
}

TEST(ClassContract, DatesWithoutConverterAreIsoRoundTripText) {
    auto save = Read<GeneralSave>(R"({"claimedDate":"2021-03-04T05:06:07.5Z"})");
    EXPECT_EQ(save.claimedDate.Kind(), Platform::DateTimeKind::Utc);
    EXPECT_EQ(save.claimedDate, Platform::DateTime(2021, 3, 4, 5, 6, 7, 500, Platform::DateTimeKind::Utc));
    // A tick is 100 nanoseconds, so a second has 10,000,000 of them and the fraction .5 must leave
    // 5,000,000.
    EXPECT_EQ(save.claimedDate.Ticks() % Platform::TimeSpan::TicksPerSecond, 5'000'000);
    // The fraction is written without trailing zeros, as .5 and not .5000000, and the Z comes from
    // the Utc kind.
    EXPECT_NE(ToJson(save, SaveSettings()).find(R"("claimedDate":"2021-03-04T05:06:07.5Z")"),
              std::string::npos);
}

TEST(ClassContract, MapsAndNestedListsRoundTrip) {
    GeneralSave save;
    // Gems is 0 on purpose: skipping defaults applies to members of a class, not to entries of a
    // map, so the key must survive the round trip.
    save.resources = {{"Coins", 3}, {"Gems", 0}};
    save.items.push_back(BoardItem{"Chain1_1", 1, 2, true, {}});
    const std::string json = ToJson(save, SaveSettings());
    auto back = Read<GeneralSave>(json);
    EXPECT_EQ(back.resources, save.resources);
    ASSERT_EQ(back.items.size(), 1u);
    EXPECT_EQ(back.items[0].itemDataName, "Chain1_1");
    EXPECT_TRUE(back.items[0].isLocked);
    // Writing the copy again and comparing the whole text also covers members that are not checked
    // one by one above.
    EXPECT_EQ(ToJson(back, SaveSettings()), json);
}

TEST(ClassContract, ObjectModelMembersKeepAnyValue) {
    auto save = Read<GeneralSave>(R"({"payload":{"b":[1,{"c":null}],"a":"x"}})");
    // Key b stays before a and the nested null is kept, since a member of the object model takes
    // the value as it is.
    EXPECT_EQ(Dump(save.payload), R"({"b":[1,{"c":null}],"a":"x"})");
}

TEST(ClassContract, WrongKindsFailWithThePathOfTheValue) {
    struct Case {
        const char* json;
        const char* path;
        const char* fragment;
    };
    // A path joins member names with dots and gives list positions from zero: items[1].x is in the
    // second item, after an empty first one that reads without error. 3000000000 is whole but
    // above the int limit of 2147483647, so its message differs from the one for 1.5.
    const Case cases[] = {
        {R"({"generalSave":{"items":[{},{"x":"left"}]}})", "generalSave.items[1].x", "not an integer"},
        {R"({"generalSave":{"Level":3000000000}})", "generalSave.Level", "does not fit"},
        {R"({"generalSave":{"Level":1.5}})", "generalSave.Level", "not an integer"},
        {R"({"generalSave":{"tags":{"a":1}}})", "generalSave.tags", "expected an array"},
        {R"({"generalSave":{"colour":"Purple"}})", "generalSave.colour", "Purple"},
        {R"({"generalSave":{"id":"not-a-guid"}})", "generalSave.id", "not a GUID"},
        {R"({"generalSave":{"claimedDate":"yesterday"}})", "generalSave.claimedDate", "not a date-time"},
        {R"({"generalSave":[]})", "generalSave", "expected an object"},
    };
    for (const Case& c : cases) {
        auto result = FromJson<Document>(c.json);
        ASSERT_FALSE(result.Ok()) << c.json;
        EXPECT_EQ(result.Error().path, c.path) << c.json;
        EXPECT_NE(result.Error().message.find(c.fragment), std::string::npos) << result.Error().message;
    }
}

TEST(ClassContract, DocumentsThatAreNotObjectsFail) {
    // The list mixes broken syntax with well-formed text of the wrong kind. A null is refused here
    // at the top level, although it is accepted for the generalSave member.
    for (const char* text : {"", "null", "[]", "5", "\"text\"", "{", R"({"generalSave":})", "{} {}"}) {
        auto result = FromJson<Document>(text);
        EXPECT_FALSE(result.Ok()) << "'" << text << "'";
    }
    auto malformed = FromJson<Document>(R"({"a":tru})");
    ASSERT_FALSE(malformed.Ok());
    EXPECT_TRUE(malformed.Error().byteOffset.has_value());
    // The JSON library starts its own exception texts with this prefix, so finding it would mean
    // that library wording reaches the caller.
    EXPECT_EQ(malformed.Error().message.find("[json.exception"), std::string::npos);
}

TEST(ClassContract, LenientScalarsFromTheSavesHistory) {
    // Each value has a kind other than its member's: text for an int, a number for a bool, a float
    // for an integer, and a number and a bool for strings. 30.0 passes because it is whole; 1.5 is
    // refused in the test of wrong kinds.
    auto save = Read<GeneralSave>(R"({"Level":"12","HasInitialized":1,"Coins":30.0,"tags":[5,true]})");
    EXPECT_EQ(save.Level(), 12);
    EXPECT_TRUE(save.hasInitialized);
    EXPECT_EQ(save.Coins(), 30);
    EXPECT_EQ(save.tags, (std::vector<std::string>{"5", "true"}));
}

namespace {

// Its one JSON member is computed from keys through a getter, with no field behind it and no
// setter that could take a value back.
struct Resources {
    std::vector<std::string> keys{"Coins", "CreatorWood", "CreatorStone"};
    std::vector<std::string> CreatorCurrencies() const {
        std::vector<std::string> result;
        for (const auto& key : keys) {
            // Searching backwards from position 0 can match only at the start, which makes this a
            // prefix test that does not scan the rest of the key.
            if (key.rfind("Creator", 0) == 0) {
                result.push_back(key);
            }
        }
        return result;
    }
    static const ClassContract<Resources>& JsonContract() {
        static const auto contract = ClassContract<Resources>().Property(
            "CreatorCurrencies", &Resources::CreatorCurrencies, MemberOptions{.typeName = "FilteredKeys"});
        return contract;
    }
};

}  // namespace

TEST(ClassContract, TypeMarkersAreWrittenOnlyWhereDeclaredAndNeverSteerReading) {
    Resources resources;
    // A JSON array has no place for a marker, so the list is wrapped in an object with $type and
    // $values. Under default settings, as checked next, the declared typeName has no effect.
    EXPECT_EQ(ToJson(resources, SaveSettings()),
              R"({"CreatorCurrencies":{"$type":"FilteredKeys","$values":["CreatorWood","CreatorStone"]}})");
    EXPECT_EQ(ToJson(resources), R"({"CreatorCurrencies":["CreatorWood","CreatorStone"]})");

    // A member without a setter is known: its value is neither read nor kept as unknown.
    auto document =
        Read<Document>(R"({"$type":"Evil.Type, Evil","generalSave":{"$type":"Other","Level":2,"tags":)"
                       R"({"$type":"X","$values":["a"]}}})");
    ASSERT_TRUE(document.generalSave);
    EXPECT_EQ(document.generalSave->Level(), 2);
    // The $values wrapper is unpacked whatever $type says, so the list reads as if it had been
    // written plainly.
    EXPECT_EQ(document.generalSave->tags, std::vector<std::string>{"a"});
    // Markers are consumed rather than stored as unknown members; otherwise they would be written
    // out again with the next save.
    EXPECT_TRUE(document.unknownJsonFields.IsAbsent());
    EXPECT_TRUE(document.generalSave->Unknown().IsAbsent());
}

TEST(ClassContract, WriteOnlyMembersAreNotReadBackNorKeptAsUnknown) {
    // The extension member is there so that a skipped value would have somewhere to go. Were the 9
    // kept as unknown, the output would contain "stored" twice.
    struct Holder {
        int stored = 1;
        Platform::Json::ExtensionData unknownJsonFields;
        static const ClassContract<Holder>& JsonContract() {
            static const auto contract = ClassContract<Holder>()
                                             .Field("stored", &Holder::stored, {.writeOnly = true})
                                             .Extension(&Holder::unknownJsonFields);
            return contract;
        }
    };
    auto holder = Read<Holder>(R"({"stored":9})");
    EXPECT_EQ(holder.stored, 1);
    EXPECT_EQ(ToJson(holder), R"({"stored":1})");
}

TEST(ClassContract, MemberOptionsOverrideTheSettings) {
    // The two members override in opposite directions: one is written although the settings ignore
    // defaults, the other is left out although default settings write null.
    struct Counters {
        int always = 0;
        std::optional<int> absent;
        static const ClassContract<Counters>& JsonContract() {
            static const auto contract =
                ClassContract<Counters>()
                    .Field("always", &Counters::always,
                           {.defaultValueHandling = DefaultValueHandling::Include})
                    .Field("absent", &Counters::absent, {.nullValueHandling = NullValueHandling::Ignore});
            return contract;
        }
    };
    EXPECT_EQ(ToJson(Counters{}, SaveSettings()), R"({"always":0})");
    EXPECT_EQ(ToJson(Counters{}), R"({"always":0})");
}

namespace {

struct BaseRecord {
    int id = 0;
    Platform::Json::ExtensionData unknownJsonFields;
    static const ClassContract<BaseRecord>& JsonContract() {
        static const auto contract = ClassContract<BaseRecord>()
                                         .Field("id", &BaseRecord::id)
                                         .Extension(&BaseRecord::unknownJsonFields);
        return contract;
    }
};

// It registers no extension member of its own; Inherit brings in the one from the base together
// with id. Inherit is called last, so label is written before id.
struct DerivedRecord : BaseRecord {
    std::string label;
    static const ClassContract<DerivedRecord>& JsonContract() {
        static const auto contract = ClassContract<DerivedRecord>()
                                         .Field("label", &DerivedRecord::label)
                                         .Inherit(BaseRecord::JsonContract());
        return contract;
    }
};

}  // namespace

TEST(ClassContract, DerivedClassesTakeTheirBaseMembersAndExtensionData) {
    auto record = Read<DerivedRecord>(R"({"id":3,"label":"a","more":1})");
    EXPECT_EQ(record.id, 3);
    EXPECT_EQ(record.label, "a");
    EXPECT_EQ(ToJson(record), R"({"label":"a","id":3,"more":1})");
}

TEST(ClassContract, ListingAMemberTwiceIsAProgrammingError) {
    // The two calls use different fields under one name, so it is the JSON name that must be
    // unique. The exception comes while the contract is being built, before any object is read or
    // written.
    EXPECT_THROW(ClassContract<BoardItem>().Field("x", &BoardItem::x).Field("x", &BoardItem::y),
                 std::logic_error);
}

TEST(ClassContract, IndentedOutput) {
    BoardItem item{"A", 1, 0, false, {}};
    JsonSettings settings = SaveSettings();
    settings.formatting = Formatting::Indented;
    // y and isLocked are at their defaults and drop out, so no comma may follow x. The text ends
    // without a line break.
    EXPECT_EQ(ToJson(item, settings), "{\n  \"itemDataName\": \"A\",\n  \"x\": 1\n}");
    Document document;
    document.generalSave = std::make_shared<GeneralSave>();
    document.generalSave->tags = {"t"};
    // The constructor's 100 would add a MaxEnergy line to the expected text. Empty containers stay
    // on one line even when indenting.
    document.generalSave->maxEnergy = 0;
    EXPECT_EQ(ToJson(document, settings),
              "{\n  \"generalSave\": {\n    \"items\": [],\n    \"tags\": [\n      \"t\"\n    ],\n"
              "    \"resources\": {}\n  }\n}");
}

namespace {

// A maybe-type of the game's own kind joins through NullableTraits alone.
template <class T>
class Maybe {
public:
    Maybe() = default;
    static Maybe Some(T value) {
        Maybe m;
        m.value_ = std::move(value);
        return m;
    }
    [[nodiscard]] bool HasValue() const { return value_.has_value(); }
    // Dereferences the optional without a check, so HasValue() must be true before this is called.
    [[nodiscard]] const T& Get() const { return *value_; }

private:
    template <class>
    friend struct ::Platform::Json::NullableTraits;
    std::optional<T> value_;
};

}  // namespace

// Has to stand before the first contract with a Maybe member, because a template may not be
// specialised after it has been instantiated for the same type.
template <class T>
struct Platform::Json::NullableTraits<Maybe<T>> {
    using ValueType = T;
    static bool HasValue(const Maybe<T>& m) { return m.HasValue(); }
    // Inherits the precondition of Get(): it may be called only when HasValue(m) is true.
    static const T& Value(const Maybe<T>& m) { return m.Get(); }
    static void Set(Maybe<T>& m, T&& value) { m = Maybe<T>::Some(std::move(value)); }
    static void Reset(Maybe<T>& m) { m = Maybe<T>(); }
};

TEST(ClassContract, MaybeTypesJoinThroughNullableTraits) {
    struct Holder {
        Maybe<BoardItem> item;
        // The converter works on the DateTime inside the Maybe, so a plain 5 in the text becomes a
        // date of five ticks.
        Maybe<Platform::DateTime> seen;
        static const ClassContract<Holder>& JsonContract() {
            static const auto contract = ClassContract<Holder>()
                                             .Field("item", &Holder::item)
                                             .FieldWith("seen", &Holder::seen, TickTimeConverter{});
            return contract;
        }
    };
    // An empty Maybe counts as a default, just like an empty optional, and is left out.
    EXPECT_EQ(ToJson(Holder{}, SaveSettings()), "{}");
    auto holder = Read<Holder>(R"({"item":{"x":2},"seen":5})");
    ASSERT_TRUE(holder.item.HasValue());
    EXPECT_EQ(holder.item.Get().x, 2);
    ASSERT_TRUE(holder.seen.HasValue());
    EXPECT_EQ(holder.seen.Get().Ticks(), 5);
    EXPECT_FALSE(Read<Holder>(R"({"item":null,"seen":null})").item.HasValue());
}
