/*
 * Plays sources against a backend that makes no sound but records each start, and checks when
 * voices begin and end, and how mixer parameters are limited and passed on. The fixture installs
 * the backend and builds a mixer with exposed volume and pitch; simulated frames then move time
 * forward. The mixer tests at the end work without the fixture, one of them with its own backend
 * that records the gains it receives.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Audio/AudioClip.h"
#include "Platform/Audio/AudioMixer.h"
#include "Platform/Audio/AudioMixerGroup.h"
#include "Platform/Audio/AudioSource.h"
#include "Platform/Audio/AudioSystem.h"
#include "Platform/Audio/NullAudioBackend.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"
#include "Support/EngineFixture.h"

namespace {

using namespace Platform::Audio;
using Platform::Engine::GameObject;
using Platform::Engine::Object;

// A clip of `seconds` at 1000 samples a second.
std::shared_ptr<const AudioClip> Clip(float seconds) {
    // The sample count sets the length: 0.5 seconds gives 500 samples, all zero.
    return std::make_shared<const AudioClip>("Clip", 1000,
                                             std::vector<float>(static_cast<size_t>(seconds * 1000)));
}

class AudioSourceTest : public Platform::Testing::EngineFixture {
protected:
    void SetUp() override {
        // The engine is set up first and torn down last, so the audio system is opened and closed
        // while it exists.
        EngineFixture::SetUp();
        backend = std::make_shared<NullAudioBackend>();
        AudioSystem::SetBackend(backend);
        mixer = AudioMixer::Create("Mixer", {"Music", "SFX"});
        mixer->ExposeVolume("SFXVolume", "SFX");
        mixer->ExposePitch("Pitch");
    }
    void TearDown() override {
        AudioSystem::Close();
        EngineFixture::TearDown();
    }

    AudioSource& MakeSource(const std::string& name, float seconds, bool playOnAwake = false) {
        GameObject* object = GameObject::Create(name);
        // The object stays inactive until the clip and group are set, because enabling it starts
        // playback when play-on-awake is on.
        object->SetActive(false);
        auto& source = object->AddComponent<AudioSource>();
        source.SetPlayOnAwake(playOnAwake);
        source.SetClip(Clip(seconds));
        source.SetOutputAudioMixerGroup(mixer->FindGroup("SFX"));
        object->SetActive(true);
        return source;
    }

    std::shared_ptr<NullAudioBackend> backend;
    std::shared_ptr<AudioMixer> mixer;
};

TEST_F(AudioSourceTest, ASourcePlaysForItsClipsLengthAtThePitchInForceWhenItStarted) {
    AudioSource& source = MakeSource("Merge", 0.5F);
    ASSERT_TRUE(mixer->SetFloat("Pitch", 2));
    ASSERT_TRUE(mixer->SetFloat("SFXVolume", -6));
    source.Play();
    mixer->SetFloat("Pitch", 1);  // a later pitch leaves the started voice alone

    ASSERT_EQ(backend->Starts().size(), 1U);
    const auto& start = backend->Starts().front();
    EXPECT_EQ(start.name, "Merge");
    EXPECT_EQ(start.group, "SFX");
    EXPECT_FLOAT_EQ(start.pitch, 2);
    EXPECT_FLOAT_EQ(start.groupVolumeDb, -6);

    RunFrames(14);  // 224 ms of the 250 ms the clip lasts at pitch 2
    EXPECT_TRUE(source.IsPlaying());
    // Two more frames bring the time to 256 ms, past the 250 ms that 0.5 seconds last at pitch 2.
    RunFrames(2);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, ALoopingSourcePlaysUntilStoppedAndPlayStartsItAgainFromTheBeginning) {
    AudioSource& source = MakeSource("Music", 0.1F);
    source.SetLoop(true);
    source.Play();
    // Thirty frames of 16 ms are 480 ms, more than four lengths of the 100 ms clip.
    RunFrames(30);
    EXPECT_TRUE(source.IsPlaying());
    source.Play();
    // Play on a source that is already playing counts as a new start.
    EXPECT_EQ(backend->Starts().size(), 2U);
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsOnEnableAndDisablingStops) {
    AudioSource& source = MakeSource("Music", 10, true);
    EXPECT_TRUE(source.IsPlaying());
    source.GetGameObject().SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
    source.GetGameObject().SetActive(true);
    EXPECT_TRUE(source.IsPlaying());
    // One start came from the activation inside MakeSource and one from enabling the object again.
    EXPECT_EQ(backend->Starts().size(), 2U);
}

TEST_F(AudioSourceTest, WithoutAClipNothingStarts) {
    AudioSource& source = MakeSource("Silent", 1);
    // MakeSource always assigns a clip, so it has to be taken away again.
    source.SetClip(nullptr);
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(backend->Starts().empty());
}

TEST_F(AudioSourceTest, ACopyStartsSilentAndStopsOnItsOwn) {
    AudioSource& original = MakeSource("Cue", 10);
    original.Play();
    GameObject* copy = Object::Instantiate(original.GetGameObject());
    auto* copied = copy->GetComponent<AudioSource>();
    // The copy takes over the settings, including the same clip, but not the running voice.
    EXPECT_FALSE(copied->IsPlaying());
    EXPECT_EQ(copied->Clip(), original.Clip());
    copied->Play();
    // Destroying the copy ends only its own voice; the original has to keep playing.
    Object::DestroyImmediate(copy);
    EXPECT_TRUE(original.IsPlaying());
}

TEST_F(AudioSourceTest, AVoiceEndsWithTheBackendItPlayedOn) {
    AudioSource& source = MakeSource("Cue", 10);
    source.Play();
    AudioSystem::SetBackend(std::make_shared<NullAudioBackend>());
    // The fixture still holds the old backend, so the voice lives on there although a new one is
    // installed.
    EXPECT_TRUE(source.IsPlaying());
    // This drops the last owner. The source must not keep the backend alive itself, and the Stop
    // below has to cope with a voice whose backend is gone.
    backend.reset();
    EXPECT_FALSE(source.IsPlaying());
    source.Stop();
}

// Records what the mixer tells the backend.
class GainRecorder final : public IAudioBackend {
public:
    VoiceId Start(const VoiceStart& /*voice*/) override { return NextVoiceId(); }
    void Stop(VoiceId /*voice*/) override {}
    [[nodiscard]] bool IsPlaying(VoiceId /*voice*/) const override { return false; }
    void SetGroupGain(uint64_t groupId, float gain) override { gains.emplace_back(groupId, gain); }
    [[nodiscard]] std::string Kind() const override { return "recorder"; }
    std::vector<std::pair<uint64_t, float>> gains;
};

TEST(AudioMixerTest, ParametersAreKnownByNameAndKeptInRange) {
    auto recorder = std::make_shared<GainRecorder>();
    AudioSystem::SetBackend(recorder);
    const auto mixer = AudioMixer::Create("Mixer", {"Music", "SFX"});
    mixer->ExposeVolume("MusicVolume", "Music");
    mixer->ExposePitch("Pitch");
    // The odd starting value shows that a failed lookup leaves the output argument untouched.
    float value = 42;
    EXPECT_FALSE(mixer->GetFloat("Nope", value));
    EXPECT_FLOAT_EQ(value, 42);
    EXPECT_FALSE(mixer->SetFloat("Nope", 1));
    EXPECT_FLOAT_EQ(mixer->Pitch(), 1);

    EXPECT_TRUE(mixer->SetFloat("MusicVolume", -200));
    ASSERT_TRUE(mixer->GetFloat("MusicVolume", value));
    // The volume is limited to -80 at the bottom, so -200 is accepted but stored as -80.
    EXPECT_FLOAT_EQ(value, -80);
    EXPECT_FLOAT_EQ(mixer->FindGroup("Music")->VolumeDb(), -80);
    // A single entry means that exposing parameters and the rejected calls sent nothing to the
    // backend.
    ASSERT_EQ(recorder->gains.size(), 1U);
    EXPECT_EQ(recorder->gains[0].first, mixer->FindGroup("Music")->Id());
    // The floor of -80 dB is sent as a factor of exactly 0, which is full silence.
    EXPECT_FLOAT_EQ(recorder->gains[0].second, 0);

    EXPECT_TRUE(mixer->SetFloat("Pitch", 0));
    // A pitch of 0 is raised to the minimum of 0.01, whereas infinity is refused outright.
    EXPECT_FLOAT_EQ(mixer->Pitch(), 0.01F);
    EXPECT_FALSE(mixer->SetFloat("Pitch", std::numeric_limits<float>::infinity()));
    EXPECT_EQ(mixer->FindGroup("SFX")->audioMixer(), mixer);
    // The mixer has no group called "Voices".
    EXPECT_THROW(mixer->ExposeVolume("Other", "Voices"), std::invalid_argument);
    // The name already belongs to the pitch parameter, and names are shared between both kinds.
    EXPECT_THROW(mixer->ExposeVolume("Pitch", "SFX"), std::invalid_argument);
    // Without the fixture, the test has to close the audio system itself.
    AudioSystem::Close();
}

TEST(AudioMixerTest, DecibelsBecomeFactors) {
    struct Case {
        float db;
        float gain;
    };
    for (const Case c :
         {Case{0, 1}, Case{-80, 0}, Case{-100, 0}, Case{-20, 0.1F}, Case{-6.0206F, 0.5F}, Case{20, 10}}) {
        // The factor is 10^(dB/20): -20 dB gives 0.1 and 20 dB gives 10. From -80 dB down the
        // expected factor is 0.
        EXPECT_NEAR(AudioMixer::DbToGain(c.db), c.gain, 1e-4) << c.db << " dB";
    }
}

}  // namespace
