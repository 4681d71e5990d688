/*
 * Feeds JSON text to the clip catalogue's parser and checks the clips and error messages that come
 * back. Parse does not give up at a fault: a bad clip costs that clip, a bad rate is replaced, and
 * text without a usable clip list gives an empty result, each with one error. The tests count
 * errors as well as clips, so a silent loss fails too.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/Audio/AudioClip.h"
#include "Quillmoor/Audio/AudioClipCatalog.h"

namespace Tarnwick::Quillmoor::Audio {
namespace {

TEST(AudioClipCatalogTest, NotesPlayInOrderAndTakeTheClipsFieldsWhereTheyGiveNone) {
    const auto loaded = AudioClipCatalog::Parse(R"({"sampleRate": 8000, "clips": {
        "Tune": {"waveform": "square", "volume": 0.25, "attack": 0, "decay": 0, "notes": [
            {"frequency": 400, "duration": 0.5}, {"frequency": 800, "duration": 0.25, "volume": 0.5}]},
        "Beep": {"frequency": 1000, "duration": 0.1}}})");
    EXPECT_TRUE(loaded.errors.empty());
    ASSERT_EQ(loaded.clips.size(), 2U);
    const auto& tune = *loaded.clips.at("Tune");
    EXPECT_EQ(tune.Frequency(), 8000);
    // At 8000 samples a second the notes give 0.5 * 8000 = 4000 and 0.25 * 8000 = 2000 samples,
    // joined without a gap.
    EXPECT_EQ(tune.Samples(), 6000);
    // Sample 100 lies in the first note, which takes the clip's volume of 0.25; sample 4100 lies
    // in the second, whose own 0.5 wins. A square wave without attack or decay stays at full level
    // and only changes sign, hence the absolute value.
    EXPECT_FLOAT_EQ(std::abs(tune.Data()[100]), 0.25F);
    EXPECT_FLOAT_EQ(std::abs(tune.Data()[4100]), 0.5F);
    EXPECT_EQ(loaded.clips.at("Beep")->Samples(), 800);
}

TEST(AudioClipCatalogTest, AFaultyClipIsLeftOutWithItsReasonAndTheOthersLoad) {
    struct Case {
        const char* clip;
        const char* reason;
    };
    const std::vector<Case> cases{
        {R"({"waveform": "saw"})", "waveform"},
        {R"({"waveform": 3})", "waveform"},
        {R"({"frequency": "high"})", "\"frequency\" must be a number"},
        {R"({"duration": 0})", "duration"},
        {R"({"volume": 2})", "volume"},
        {R"({"notes": {"frequency": 1}})", "\"notes\" must be a list"},
        {R"({"notes": []})", "at least one tone"},
        {R"({"notes": [7]})", "object"},
        {R"("loud")", "object"},
    };
    for (const auto& c : cases) {
        const auto loaded =
            AudioClipCatalog::Parse(std::string(R"({"clips": {"Good": {}, "Bad": )") + c.clip + "}}");
        // "Good" is an empty object, so it also shows that a clip may leave out every field.
        EXPECT_EQ(loaded.clips.count("Good"), 1U) << c.clip;
        EXPECT_EQ(loaded.clips.count("Bad"), 0U) << c.clip;
        ASSERT_EQ(loaded.errors.size(), 1U) << c.clip;
        EXPECT_NE(loaded.errors[0].find("clip \"Bad\""), std::string::npos) << loaded.errors[0];
        EXPECT_NE(loaded.errors[0].find(c.reason), std::string::npos) << loaded.errors[0];
    }
}

TEST(AudioClipCatalogTest, AFileThatIsNoClipListLoadsNothingAndABadRateFallsBack) {
    // Covers empty text, broken JSON, a root that is no object, a clip list of the wrong type and
    // a missing one.
    for (const char* text : {"", "not json", "[]", R"({"clips": []})", R"({"sounds": {}})"}) {
        const auto loaded = AudioClipCatalog::Parse(text);
        EXPECT_TRUE(loaded.clips.empty()) << text;
        EXPECT_EQ(loaded.errors.size(), 1U) << text;
    }
    // The rate is out of range and reported once, but the clip still loads, at 22050.
    const auto loaded = AudioClipCatalog::Parse(R"({"sampleRate": 1e9, "clips": {"Beep": {"duration": 1}}})");
    ASSERT_EQ(loaded.errors.size(), 1U);
    EXPECT_EQ(loaded.clips.at("Beep")->Frequency(), 22050);
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Audio
