/*
 * Plays small clips, registered as JSON text resources, and checks the frame number, the texture
 * and the end event as engine frames go by. The player and a raw image sit on the same object, but
 * the picture shows the video only after a test hands it the player's texture. Clips that are
 * missing or have no frames must stay unprepared and log one error.
 */
#include <gtest/gtest.h>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/LogType.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Ui/CanvasDrawer.h"
#include "Platform/Ui/DrawList.h"
#include "Platform/Ui/RawImage.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Sprite.h"
#include "Platform/Ui/Texture.h"
#include "Platform/Ui/UiFactory.h"
#include "Platform/Ui/VideoPlayer.h"
#include "Support/UiFixture.h"

namespace Platform::Ui {
namespace {

using Engine::LogType;

class VideoPlayerTest : public Testing::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // Four frames at 10 a second: 0.4 s.
        Engine::Resources::RegisterText(
            "Tests/Video/Clip",
            R"({"Width": 320, "Height": 180, "FramesPerSecond": 10, "Frames": ["F0", "F1", "F2", "F3"]})");
        auto& picture = UiFactory::CreateRect(Root(), "Video", Engine::Vector2(320, 180));
        image = &picture.GetGameObject().AddComponent<RawImage>();
        video = &picture.GetGameObject().AddComponent<VideoPlayer>();
    }
    // Key of the sprite now in the player's texture, or an empty string while there is no texture
    // or no sprite in it.
    [[nodiscard]] std::string Shown() const {
        const auto sprite = video->Texture() ? video->Texture()->ShownSprite() : nullptr;
        return sprite ? sprite->Key() : "";
    }

    RawImage* image = nullptr;
    VideoPlayer* video = nullptr;
};

TEST_F(VideoPlayerTest, AClipShowsItsFramesInItsTextureAndEndsAfterTheLast) {
    video->SetUrl("Tests/Video/Clip");
    int ended = 0;
    video->LoopPointReached().AddListener([&](VideoPlayer&) { ++ended; });
    video->Prepare();
    // Size and length are known right after Prepare, before the player counts as prepared; the
    // length is 4 frames / 10 per second = 0.4 s.
    EXPECT_EQ(video->Width(), 320);
    EXPECT_EQ(video->Height(), 180);
    EXPECT_DOUBLE_EQ(video->Length(), 0.4);
    RunFrames(13);
    ASSERT_TRUE(video->IsPrepared());
    EXPECT_EQ(video->Frame(), -1) << "nothing shown before it plays";

    video->Play();
    RunFrame();
    EXPECT_EQ(video->Frame(), 0);
    EXPECT_EQ(Shown(), "F0");
    video->Pause();
    // At 16 ms a frame this is 160 ms, enough to pass the 100 ms of F0 if the pause did not hold.
    RunFrames(10);
    EXPECT_EQ(video->Frame(), 0) << "a paused video stands still";

    image->SetTexture(video->Texture());
    LayOut();
    FrameDrawLists frame;
    CanvasDrawer::BuildFrame(frame);
    ASSERT_FALSE(frame.screen.meshes.empty());
    ASSERT_NE(frame.screen.meshes.back().sprite, nullptr);
    EXPECT_EQ(frame.screen.meshes.back().sprite->Key(), "F0") << "the picture draws the frame";

    video->Play();
    // 13 frames of 16 ms are 208 ms, two clip frames further on, so F2 is showing.
    RunFrames(13);
    EXPECT_EQ(video->Frame(), 2);
    EXPECT_EQ(Shown(), "F2");
    // Another 320 ms goes well past the end at 400 ms. The event must come once, and the last
    // picture stays.
    RunFrames(20);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(Shown(), "F3");
    EXPECT_FALSE(video->IsPlaying());
}

TEST_F(VideoPlayerTest, AUrlNamingNoClipNeverPrepares) {
    video->SetUrl("Tests/Video/Missing");
    video->Play();
    // Sixty frames pass and still only one error is expected, so the failed lookup must not be
    // reported each frame.
    RunFrames(60);
    EXPECT_FALSE(video->IsPrepared());
    EXPECT_FALSE(video->IsPlaying());
    EXPECT_EQ(video->Frame(), -1);
    EXPECT_EQ(Logs().Count(LogType::Error, "Video clip 'Tests/Video/Missing' not found"), 1);
}

TEST_F(VideoPlayerTest, AClipWithoutFramesIsRefused) {
    Engine::Resources::RegisterText("Tests/Video/Empty",
                                    R"({"Width": 320, "Height": 180, "FramesPerSecond": 10, "Frames": []})");
    video->SetUrl("Tests/Video/Empty");
    // The clip is found and readable here; the empty frame list alone is the reason to refuse it.
    video->Prepare();
    RunFrames(20);
    EXPECT_FALSE(video->IsPrepared());
    EXPECT_EQ(Logs().Count(LogType::Error, "Video clip 'Tests/Video/Empty' needs"), 1);
}

}  // namespace
}  // namespace Platform::Ui
