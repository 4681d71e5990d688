/*
 * Plays synthesised beeps through a real SdlAudioBackend and watches voices start, loop, stop and
 * share resampled copies. Playback advances in real time, so the tests poll or sleep instead of
 * stepping frames. A backend has to be destroyed before another can be opened, which is why each
 * test owns its own.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

#include "Platform/Audio/AudioClip.h"
#include "Platform/Audio/ClipSynthesis.h"
#include "Platform/Audio/SdlAudioBackend.h"

namespace {

using namespace Platform::Audio;

// These run on SDL's dummy driver, which plays into nothing at the device's pace, so no sound card is
// needed (a driver chosen in the environment is kept).
class SdlAudioBackendTest : public ::testing::Test {
protected:
    // The last argument, 0, tells setenv not to overwrite an existing value. It runs before the
    // suite's first test, so the variable is in place before any Open here.
    static void SetUpTestSuite() { setenv("SDL_AUDIODRIVER", "dummy", 0); }
};

// Every call renders a new clip object, even for the same length; the cache test relies on that.
std::shared_ptr<const AudioClip> Beep(float seconds) {
    ToneSegment tone;
    tone.waveform = Waveform::Triangle;
    tone.frequency = 880;
    tone.duration = seconds;
    return ClipSynthesis::Render("Beep", {{tone}});
}

VoiceStart StartOf(std::shared_ptr<const AudioClip> clip, float pitch, bool loop = false) {
    VoiceStart start;
    start.clip = std::move(clip);
    start.name = "Beep";
    start.group = "SFX";
    // SetGroupGain addresses the voices by this number.
    start.groupId = 7;
    start.pitch = pitch;
    start.loop = loop;
    return start;
}

template <class F>
bool Within(std::chrono::milliseconds limit, F condition) {
    // The condition is tested before the deadline, so one that already holds succeeds even with a
    // limit of zero.
    const auto until = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > until) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

TEST_F(SdlAudioBackendTest, OpensPlaysASynthesisedClipAndClosesCleanly) {
    std::string error;
    auto backend = SdlAudioBackend::Open(error);
    ASSERT_TRUE(backend) << error;
    EXPECT_GT(backend->DeviceFrequency(), 0);
    EXPECT_GT(backend->DeviceChannels(), 0);
    // A second Open while the first backend lives returns nothing and fills in the error.
    EXPECT_FALSE(SdlAudioBackend::Open(error));
    EXPECT_NE(error, "");

    const auto beep = Beep(0.05F);
    const VoiceId voice = backend->Start(StartOf(beep, 1));
    ASSERT_NE(voice, 0U);
    EXPECT_TRUE(backend->IsPlaying(voice));
    EXPECT_TRUE(Within(std::chrono::seconds(5), [&] { return !backend->IsPlaying(voice); }))
        << "a 50 ms clip still plays";

    const VoiceId looping = backend->Start(StartOf(beep, 1, true));
    backend->SetGroupGain(7, 0);
    // 200 ms is four lengths of the 50 ms clip, and the group is muted meanwhile: gain 0 must not
    // end a voice.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_TRUE(backend->IsPlaying(looping)) << "a loop ended after four rounds";
    backend->Stop(looping);
    EXPECT_FALSE(backend->IsPlaying(looping));

    backend.reset();
    auto again = SdlAudioBackend::Open(error);
    EXPECT_TRUE(again) << error;
}

TEST_F(SdlAudioBackendTest, OneCopyIsMadePerClipAndPitch) {
    std::string error;
    auto backend = SdlAudioBackend::Open(error);
    ASSERT_TRUE(backend) << error;
    const auto beep = Beep(0.02F);
    backend->Start(StartOf(beep, 1));
    backend->Start(StartOf(beep, 1));
    EXPECT_EQ(backend->CachedCopyCount(), 1U);
    backend->Start(StartOf(beep, 1.05946F));
    // Equal sound in a different clip object gets its own copy, so the count is one for the first
    // two starts, one for the new pitch and one for this clip: 3.
    backend->Start(StartOf(Beep(0.02F), 1));
    EXPECT_EQ(backend->CachedCopyCount(), 3U);
    // A start without a clip yields 0, the id that stands for no voice.
    EXPECT_EQ(backend->Start(StartOf(nullptr, 1)), 0U);
}

TEST_F(SdlAudioBackendTest, TheCacheStaysBoundedAndKeepsTheCopyThatPlays) {
    std::string error;
    auto backend = SdlAudioBackend::Open(error);
    ASSERT_TRUE(backend) << error;
    const VoiceId music = backend->Start(StartOf(Beep(0.05F), 1, true));
    const auto beep = Beep(0.01F);
    for (int i = 1; i <= 150; ++i) {
        // Pitches 1.01 to 2.50 ask for 150 different copies, each stopped at once. The looping
        // voice's copy is the oldest by then, so dropping copies purely by age would take it away.
        backend->Stop(backend->Start(StartOf(beep, 1.0F + static_cast<float>(i) / 100)));
    }
    EXPECT_LE(backend->CachedCopyCount(), SdlAudioBackend::CachedCopies);
    EXPECT_TRUE(backend->IsPlaying(music));
}

}  // namespace
