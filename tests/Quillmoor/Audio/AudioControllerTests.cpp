/*
 * Tests the audio service from sound request to recorded start, with a silent backend that notes
 * each start's clip, group, pitch and volume. One group of tests runs the service as installed in
 * a game context, where signals on the application's bus reach it and the saved mutes are read at
 * start. The other builds the service by hand, to try doubled players, missing sources and music
 * that ends. In both, a request's weight sets the pitch in the shared mixer, and that pitch stays
 * in force for later starts.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "Platform/Audio/AudioClip.h"
#include "Platform/Audio/AudioMixer.h"
#include "Platform/Audio/AudioSource.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/LogType.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/Engine/SceneManager.h"
#include "Quillmoor/Audio/AudioFixture.h"
#include "Quillmoor/Audio/AudioFunction.h"
#include "Quillmoor/Audio/AudioPlayer.h"
#include "Quillmoor/Audio/SoundTypeNames.h"

namespace Tarnwick::Quillmoor::Audio {
namespace {

using Gameplay::SoundDefinitions;
using Platform::Engine::GameObject;
using Platform::Engine::LogType;
using Platform::Engine::Object;
using Platform::Engine::PlayerPrefs;
using SoundType = SoundDefinitions::SoundType;

class AudioControllerTest : public Testing::AudioFixture {
protected:
    // Needs at least one recorded start, as back() on an empty list is undefined. The reference is
    // for use at once: a later start or ClearStarts may invalidate it.
    [[nodiscard]] const Platform::Audio::NullAudioBackend::RecordedStart& LastStart() const {
        return backend->Starts().back();
    }
};

TEST_F(AudioControllerTest, AMergesWeightSetsThePitchItsCueAndTheNextStartsPlayAt) {
    AudioController& audio = StartGameContext();
    // The music has already started with the context; without this its start would be counted
    // along with the merge.
    backend->ClearStarts();

    Fire(SoundType::Merge, 0);  // a merge into a level-1 item
    ASSERT_EQ(backend->Starts().size(), 1U);
    EXPECT_EQ(LastStart().name, "Merge");
    EXPECT_FLOAT_EQ(LastStart().pitch, 1);

    Fire(SoundType::Merge, 3);  // into a level-4 item
    // The pitch is 1.05946 to the power of the weight: weight 0 gives 1 and weight 3 gives about
    // 1.18920. The mixer holds the same value, since the pitch is set there and not on the single
    // source.
    EXPECT_FLOAT_EQ(LastStart().pitch, static_cast<float>(std::pow(1.05946, 3)));
    EXPECT_NEAR(LastStart().pitch, 1.18920, 1e-5);
    EXPECT_NEAR(Mixer("Pitch"), 1.18920, 1e-5);

    // A start that sets no pitch plays at the one in force.
    const AudioFunction plain;
    // The last player is the music's. The weight 7 passed here would give a pitch of about 1.498
    // if it were used, but this function sets none, so the 1.18920 of the merge still applies.
    audio.audioPlayers->back()->Play(plain, 7);
    EXPECT_EQ(LastStart().name, "BackgroundMusic");
    EXPECT_NEAR(LastStart().pitch, 1.18920, 1e-5);
}

TEST_F(AudioControllerTest, TheSavedMutesApplyAtStartAndTheServiceWritesNoPreference) {
    struct Case {
        // An empty optional means that the key is not stored at all, which must act like 0: the
        // group plays at 0 dB instead of the muted -80.
        std::optional<int> soundmute;
        std::optional<int> sfxMuted;
        float music;
        float effects;
    };
    const std::vector<Case> cases{
        {1, std::nullopt, -80, 0},
        {1, 1, -80, -80},
        {std::nullopt, std::nullopt, 0, 0},
        {0, 1, 0, -80},
    };
    for (const auto& c : cases) {
        // Must come before the context starts, because the service reads the saved mutes then;
        // leftovers of the previous case would change the result.
        PlayerPrefs::DeleteAll();
        if (c.soundmute) {
            PlayerPrefs::SetInt("soundmute", *c.soundmute);
        }
        if (c.sfxMuted) {
            PlayerPrefs::SetInt("sfx_muted", *c.sfxMuted);
        }
        AudioController& audio = StartGameContext();
        EXPECT_FLOAT_EQ(Mixer("MusicVolume"), c.music);
        EXPECT_FLOAT_EQ(Mixer("SFXVolume"), c.effects);
        audio.MuteMusic(true);
        audio.MuteSFX(false);
        // Both mutes were just set through the service, yet a key exists exactly when the case
        // stored it. Saving the choice is not the service's task.
        EXPECT_EQ(PlayerPrefs::HasKey("soundmute"), c.soundmute.has_value());
        EXPECT_EQ(PlayerPrefs::HasKey("sfx_muted"), c.sfxMuted.has_value());
        EndGameContext();
        // Lets the old audio object disappear before the next case builds its own.
        RunFrame();
    }
}

TEST_F(AudioControllerTest, MutingAndUnmutingMovesTheGroupsBetweenSilenceAndFullVolume) {
    AudioController& audio = StartGameContext();
    audio.MuteMusic(true);
    EXPECT_FLOAT_EQ(Mixer("MusicVolume"), -80);
    audio.MuteMusic(false);
    EXPECT_FLOAT_EQ(Mixer("MusicVolume"), 0);
    audio.MuteSFX(true);
    // A muted group still starts its sounds: the start is recorded, at a group volume of -80. The
    // music group keeps its 0 dB.
    Fire(SoundType::ItemSpawn, 1);
    EXPECT_EQ(LastStart().group, "SFX");
    EXPECT_FLOAT_EQ(LastStart().groupVolumeDb, -80);
    EXPECT_FLOAT_EQ(Mixer("MusicVolume"), 0);
}

TEST_F(AudioControllerTest, TheMusicStartsByItselfAndPlaysOnAcrossSceneLoads) {
    AudioController& audio = StartGameContext();
    // The first start is the music's, although no test code has asked for a sound.
    EXPECT_EQ(backend->Starts().front().name, "BackgroundMusic");
    EXPECT_EQ(backend->Starts().front().group, "Music");
    Platform::Engine::SceneManager::RegisterScene("Elsewhere", 7, [](Platform::Engine::Scene) {});
    Platform::Engine::SceneManager::LoadScene("Elsewhere");
    // The clip would have ended long before, so music that still plays shows both that it loops
    // and that its object survived the scene load.
    RunFrames(200);  // over three seconds of a one-second loop
    EXPECT_EQ(Object::FindObjectsOfType<AudioController>(true).size(), 1U);
    EXPECT_TRUE(audio.IsBackgroundMusicPlaying());
    // Scene registrations are global and would otherwise stay for later tests.
    Platform::Engine::SceneManager::ClearRegistrations();
}

// The bus belongs to the application and outlives the game context, so an ended service has to
// stop listening; otherwise each restart would add one more start per signal.
TEST_F(AudioControllerTest, ASignalReachesTheServiceWithItsWeightAndARestartLeavesOneServiceThatHearsIt) {
    StartGameContext();
    Fire(SoundType::ItemSpawn, 2);
    EXPECT_EQ(LastStart().name, "ItemSpawn");
    EXPECT_NEAR(LastStart().pitch, 1.05946 * 1.05946, 1e-5);

    EndGameContext();
    StartGameContext();  // in the same frame, before the old object is gone
    backend->ClearStarts();
    Fire(SoundType::Merge, 1);
    // The old object still exists at this point, so a single start shows that it no longer reacts,
    // not merely that it is gone.
    EXPECT_EQ(backend->Starts().size(), 1U);
    RunFrame();
    EXPECT_EQ(Object::FindObjectsOfType<AudioController>(true).size(), 1U);
    EXPECT_EQ(Object::FindObjectsOfType<AudioPlayer>(true).size(),
              static_cast<size_t>(SoundTypeNames::Count));
}

// A hand-built service: two spawn players, a level-up player without a source, a short music player.
class HandBuiltAudioTest : public Testing::AudioFixture {
protected:
    void SetUp() override {
        AudioFixture::SetUp();
        mixer = Platform::Audio::AudioMixer::Create("Mixer", {"Music", "SFX"});
        mixer->ExposePitch("Pitch");
        root = GameObject::Create("Audio");
        // Kept inactive while the players are added, so that the service wakes with its mixer set
        // and all its players in place.
        root->SetActive(false);
        root->AddComponent<AudioController>().audioMixer = mixer;
        AddPlayer("FirstSpawn", SoundType::ItemSpawn, true);
        AddPlayer("SecondSpawn", SoundType::ItemSpawn, true);
        AddPlayer("LevelUpWithoutSource", SoundType::LevelUp, false);
        AddPlayer("Music", SoundType::BackgroundMusic, true);
        root->SetActive(true);
        audio = root->GetComponent<AudioController>();
    }

    void AddPlayer(const char* name, SoundType type, bool withSource) {
        GameObject* child = GameObject::Create(name, &root->GetTransform());
        child->AddComponent<AudioPlayer>().SoundType = type;
        if (withSource) {
            auto& source = child->AddComponent<Platform::Audio::AudioSource>();
            // Without this the sources would start on activation and spoil both the start counts
            // and the check that the music is silent at first.
            source.SetPlayOnAwake(false);
            // 500 samples at 1000 a second make a clip of half a second.
            source.SetClip(
                std::make_shared<const Platform::Audio::AudioClip>(name, 1000, std::vector<float>(500)));
            source.SetOutputAudioMixerGroup(mixer->FindGroup("SFX"));
        }
    }

    std::shared_ptr<Platform::Audio::AudioMixer> mixer;
    GameObject* root = nullptr;
    AudioController* audio = nullptr;
};

// Three requests for the same cue give three starts of FirstSpawn; SecondSpawn is never used, not
// even in turn. A player without a source and a cue without a player add no start and do no harm.
TEST_F(HandBuiltAudioTest, OnlyTheFirstPlayerOfACueEverStartsAndOneWithoutSourceStaysSilent) {
    for (int i = 0; i < 3; ++i) {
        audio->PlaySound(SoundType::ItemSpawn, 1);
    }
    audio->PlaySound(SoundType::LevelUp, 1);
    audio->PlaySound(SoundType::GiftCollect, 1);  // no player at all
    ASSERT_EQ(backend->Starts().size(), 3U);
    for (const auto& start : backend->Starts()) {
        EXPECT_EQ(start.name, "FirstSpawn");
    }
    // The warning lists cues that lack a player. LevelUp has one, if without a source, so the list
    // must go from Merge straight to ResourceBling.
    EXPECT_EQ(Logs().Count(LogType::Warning, "no player for Merge, LevelUp"), 0);
    EXPECT_EQ(Logs().Count(LogType::Warning, "no player for Merge, ResourceBling, ButtonClick"), 1);
}

TEST_F(HandBuiltAudioTest, TheMusicCountsAsPlayingUntilItsSourceStops) {
    EXPECT_FALSE(audio->IsBackgroundMusicPlaying());
    audio->PlaySound(SoundType::BackgroundMusic, 1);
    EXPECT_TRUE(audio->IsBackgroundMusicPlaying());
    // At that pitch the clip lasts 0.5 / 1.05946, or about 0.47 seconds. 200 frames are over three
    // seconds, so 35 take more than 0.52.
    RunFrames(35);  // the half-second clip at pitch 1.05946 is over
    EXPECT_FALSE(audio->IsBackgroundMusicPlaying());
    // Starts the music again so that the second way of ending, an explicit Stop, can be tried as
    // well.
    audio->PlaySound(SoundType::BackgroundMusic, 0);
    EXPECT_TRUE(audio->IsBackgroundMusicPlaying());
    audio->audioPlayers->back()->AudioSource().MatchSome([](Platform::Audio::AudioSource* s) { s->Stop(); });
    EXPECT_FALSE(audio->IsBackgroundMusicPlaying());
}

TEST_F(HandBuiltAudioTest, WithoutAMusicSourceTheMusicIsNotPlaying) {
    Object::DestroyImmediate(audio->audioPlayers->back()->GetComponent<Platform::Audio::AudioSource>());
    // The service under test is the copy: it is made after the music source was removed, whereas
    // the original was set up with the source still there.
    GameObject* copy = Object::Instantiate(*root);
    const auto* copied = copy->GetComponent<AudioController>();
    // MatchSome calls the lambda just when there is a source, so reaching FAIL means that the copy
    // has one.
    copied->audioPlayers->back()->AudioSource().MatchSome([](auto*) { FAIL() << "a source was found"; });
    EXPECT_FALSE(copied->IsBackgroundMusicPlaying());
}

TEST_F(AudioControllerTest, TheShippedClipsGiveEveryCueASoundingPlayer) {
    const char* source = std::getenv("QUILL_SOURCE_DIR");
    if (source == nullptr) {
        GTEST_SKIP() << "QUILL_SOURCE_DIR is not set";
    }
    std::ifstream file(std::string(source) + "/content/Resources/Audio/clips.json");
    ASSERT_TRUE(file) << "no clip file";
    std::stringstream text;
    text << file.rdbuf();
    // The shipped text takes the place of the test clips because this is the first context of the
    // test; once clips are registered, later contexts keep them.
    AudioController& audio = StartGameContext(text.str());

    EXPECT_EQ(Logs().Count(LogType::Warning), 0);
    ASSERT_EQ(audio.audioPlayers->size(), static_cast<size_t>(SoundTypeNames::Count));
    for (int i = 0; i < SoundTypeNames::Count; ++i) {
        // The players must stand in the order of SoundTypeNames, with each object named after its
        // cue, so an entry added to one list but not the other fails here.
        const AudioPlayer* player = (*audio.audioPlayers)[static_cast<size_t>(i)];
        EXPECT_EQ(player->SoundType, SoundTypeNames::At(i));
        EXPECT_EQ(player->GetGameObject().Name(), SoundTypeNames::Name(SoundTypeNames::At(i)));
        // A source alone is not enough: it needs a clip longer than a hundredth of a second, and a
        // player without a source counts as silent.
        const bool sounds = player->AudioSource().Match(
            [](const Platform::Audio::AudioSource* s) { return s->Clip() && s->Clip()->Length() > 0.01F; },
            [] { return false; });
        EXPECT_TRUE(sounds) << player->GetGameObject().Name();
    }
    EXPECT_TRUE(audio.IsBackgroundMusicPlaying());
}

TEST_F(AudioControllerTest, ACueWithoutAUsableClipStaysSilentWithOneWarning) {
    AudioController& audio = StartGameContext(R"({"clips": {
        "Merge": {"waveform": "triangle", "frequency": 523.25, "duration": 0.1},
        "ItemSpawn": {"waveform": "saw", "frequency": 392, "duration": 0.1}}})");
    // One warning in total, while each of the next two texts is found once, so the faulty clip and
    // the list of cues without a clip share a single message. ItemSpawn is in that list because
    // its clip was dropped; Merge is not.
    EXPECT_EQ(Logs().Count(LogType::Warning), 1);
    EXPECT_EQ(Logs().Count(LogType::Warning, "clip \"ItemSpawn\": the waveform"), 1);
    EXPECT_EQ(Logs().Count(LogType::Warning, "no clip for LevelUp, ResourceBling, ItemSpawn"), 1);
    backend->ClearStarts();
    audio.PlaySound(SoundType::ItemSpawn, 1);
    audio.PlaySound(SoundType::Merge, 1);
    ASSERT_EQ(backend->Starts().size(), 1U);
    EXPECT_EQ(LastStart().name, "Merge");
    // The clip text has no BackgroundMusic entry, so the music that normally starts by itself
    // stays off.
    EXPECT_FALSE(audio.IsBackgroundMusicPlaying());
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Audio
