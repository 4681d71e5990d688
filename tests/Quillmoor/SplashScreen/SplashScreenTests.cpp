/*
 * Drives the splash screen through its static calls inside a simulated engine and checks its
 * timing, loading bar, warnings and lifetime. The fixture adds the loading term before each test,
 * and the tests step frames by hand until a Show or Hide task is over. The current splash is
 * shared static state, so a test shows one first and then reads the slider and texts through its
 * view. Hide ends that splash, and a reference taken before it must not be used afterwards.
 */
#include "Quillmoor/SplashScreen/SplashScreen.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/LogType.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Localization/LanguageSource.h"
#include "Platform/Localization/LocalizationManager.h"
#include "Platform/Localization/Localize.h"
#include "Platform/Ui/CanvasGroup.h"
#include "Platform/Ui/Slider.h"
#include "Platform/Ui/Text.h"
#include "Quillmoor/SplashScreen/LoadingBarView.h"
#include "Quillmoor/SplashScreen/SplashScreenBehaviour.h"
#include "Support/EngineFixture.h"

namespace {

using Platform::Async::CancellationToken;
using Platform::Async::CancellationTokenSource;
using Platform::Async::Task;
using Platform::Engine::LogType;
using Tarnwick::Quillmoor::SplashScreen;
using Tarnwick::Quillmoor::SplashScreenBehaviour;

// Bounds the wait in FramesUntilDone, so a task that never completes ends in a failed expectation
// instead of an endless loop.
constexpr int kMaxFrames = 600;

class SplashScreenTest : public Platform::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        auto terms = std::make_shared<Platform::Localization::LanguageSource>();
        // The header row names the language column, and the term row leaves its description empty.
        // {[PERCENTAGE]} is the placeholder that the tests later see as a number, as in
        // "Loading... 50%". A fatal failure here keeps the test body from running without its
        // term.
        ASSERT_TRUE(terms->ImportCsv(
            "Key,Type,Desc,English [en]\nSplash/Loading,Text,,Loading... {[PERCENTAGE]}%\n"));
        Platform::Localization::LocalizationManager::AddSource(terms);
    }
    void TearDown() override {
        EngineFixture::TearDown();
        // The source was added through a static call, so without this reset it would still be
        // there for the next test.
        Platform::Localization::LocalizationManager::Reset();
    }

    // Frames run until the task completes.
    int FramesUntilDone(const Task<>& task) {
        int frames = 0;
        // Completion is checked before each frame, so a task that is already over costs 0 frames.
        while (!task.IsCompleted() && frames < kMaxFrames) {
            RunFrame();
            ++frames;
        }
        // This check is not fatal: at the cap the test is marked failed, but the caller still gets
        // the count of 600.
        EXPECT_TRUE(task.IsCompleted());
        return frames;
    }

    // Waits for the whole Show task, so the splash it hands out has finished appearing.
    SplashScreenBehaviour& ShowSplash() {
        FramesUntilDone(SplashScreen::Show(CancellationToken::None()));
        auto* splash = SplashScreen::CurrentSplashScreen();
        if (splash == nullptr) {
            // GoogleTest's ASSERT macros need a function returning void, so a missing splash is
            // reported by throwing, before the null pointer could be dereferenced.
            throw std::runtime_error("no splash was shown");
        }
        return *splash;
    }

    // Reads the Text on the same object as the localising component, so the result is the final
    // string with the number filled in.
    static std::string PercentageText(const SplashScreenBehaviour& splash) {
        return splash.GetLoadingBarView()
            ->ProgressLocalize()
            ->GetGameObject()
            .GetComponent<Platform::Ui::Text>()
            ->GetText();
    }
    static float SliderValue(const SplashScreenBehaviour& splash) {
        return splash.GetLoadingBarView()->ProgressSlider()->Value();
    }
};

TEST_F(SplashScreenTest, ShowingTakesSevenTenthsOfASecondAndHidingSixTenthsThenTheSplashIsGone) {
    const Task<> show = SplashScreen::Show(CancellationToken::None());
    // Frames spent before the splash exists are kept out of the measured time. The second
    // condition ends the loop when Show finishes without producing a splash.
    while (SplashScreen::CurrentSplashScreen() == nullptr && !show.IsCompleted()) {
        RunFrame();
    }
    ASSERT_NE(SplashScreen::CurrentSplashScreen(), nullptr);
    // The frame count becomes milliseconds, with one frame of slack below and two above. If a
    // frame took 20 ms, 680 to 740 ms would pass.
    const double showMs = FramesUntilDone(show) * kFrameMs;
    EXPECT_GE(showMs, 700 - kFrameMs);
    EXPECT_LE(showMs, 700 + 2 * kFrameMs);

    const Task<> hide = SplashScreen::Hide(CancellationToken::None());
    const double hideMs = FramesUntilDone(hide) * kFrameMs;
    EXPECT_GE(hideMs, 600 - kFrameMs);
    EXPECT_LE(hideMs, 600 + 2 * kFrameMs);
    // The current splash must be gone as soon as the hide task completes, while its object is
    // looked up one frame later, which allows for destruction at the end of a frame.
    EXPECT_EQ(SplashScreen::CurrentSplashScreen(), nullptr);
    RunFrame();
    EXPECT_EQ(Platform::Engine::GameObject::Find(SplashScreen::SCENE_NAME), nullptr);
}

TEST_F(SplashScreenTest, TheBarShowsTheTruncatedPercentageAndTheSliderTheValue) {
    auto& splash = ShowSplash();
    struct Case {
        float progress;
        const char* text;
    };
    // 0.999 tells truncation from rounding: 99.9 must read 99, where rounding would give 100.
    // Going from 0.999 back to 0 also shows that the bar may move backwards.
    for (const Case& c : {Case{0.5F, "Loading... 50%"}, Case{0.999F, "Loading... 99%"},
                          Case{0.0F, "Loading... 0%"}, Case{1.0F, "Loading... 100%"}}) {
        SplashScreen::SetProgress(c.progress);
        EXPECT_EQ(PercentageText(splash), c.text) << c.progress;
        // The slider gets the untruncated value, 0.999 and not 0.99.
        EXPECT_FLOAT_EQ(SliderValue(splash), c.progress);
    }
}

TEST_F(SplashScreenTest, ASecondShowOnlyWarnsAndHideOrProgressWithoutASplashWarnToo) {
    ShowSplash();
    // The second Show still has to complete its task, although it adds one warning and no second
    // splash.
    FramesUntilDone(SplashScreen::Show(CancellationToken::None()));
    EXPECT_EQ(Logs().Count(LogType::Warning, "Trying to show splash screen when it is already shown."), 1);
    EXPECT_EQ(Platform::Engine::Object::FindObjectsOfType<SplashScreenBehaviour>().size(), 1u);

    FramesUntilDone(SplashScreen::Hide(CancellationToken::None()));
    // The first Hide removed the splash, so this one finds none, warns and completes.
    FramesUntilDone(SplashScreen::Hide(CancellationToken::None()));
    EXPECT_EQ(
        Logs().Count(LogType::Warning, "Try to hide current splash screen, but none is shown at the moment."),
        1);
    SplashScreen::SetProgress(0.5F);
    EXPECT_EQ(Logs().Count(LogType::Warning,
                           "Try to set progress for splash screen, but none is shown at the moment."),
              1);
    SplashScreen::SetInfoText("nobody reads this");
    // Counts warnings of every text: one each from Show, Hide and SetProgress make 3, so
    // SetInfoText has added none.
    EXPECT_EQ(Logs().Count(LogType::Warning), 3) << "setting the info text without a splash says nothing";
}

TEST_F(SplashScreenTest, ANewShowAfterHideStartsWithAnEmptyBarAndInfoText) {
    ShowSplash();
    SplashScreen::SetProgress(0.8F);
    SplashScreen::SetInfoText("1.2.3 (45) Production\n");
    FramesUntilDone(SplashScreen::Hide(CancellationToken::None()));
    RunFrame();

    auto& again = ShowSplash();
    // Leftover state from the first splash would show here as 0.8 and "Loading... 80%".
    EXPECT_FLOAT_EQ(SliderValue(again), 0.0F);
    EXPECT_EQ(PercentageText(again), "Loading... 0%");
    EXPECT_EQ(again.InfoTextComponent()->GetText(), "");
}

TEST_F(SplashScreenTest, TheSplashOutlivesASingleSceneLoad) {
    Platform::Engine::SceneManager::RegisterScene("SplashTestScene", -1, [](Platform::Engine::Scene) {
        // The scene's only content is a named object, so finding it later proves that the load
        // really ran.
        Platform::Engine::GameObject::Create("Scenery");
    });
    ShowSplash();
    const auto load = Platform::Engine::SceneManager::LoadSceneAsync("SplashTestScene");
    for (int frame = 0; frame < 10 && !load.IsCompleted(); ++frame) {
        RunFrame();
    }
    ASSERT_TRUE(load.IsCompletedSuccessfully());
    EXPECT_NE(SplashScreen::CurrentSplashScreen(), nullptr);
    EXPECT_NE(Platform::Engine::GameObject::Find("Scenery"), nullptr);
    SplashScreen::SetInfoText("still here");
    // Reading the text back shows that the surviving splash still takes updates, not merely that
    // its pointer is set.
    EXPECT_EQ(SplashScreen::CurrentSplashScreen()->InfoTextComponent()->GetText(), "still here");
}

TEST_F(SplashScreenTest, ACancelledHideKillsTheAnimationEndsCancelledAndKeepsTheSplash) {
    ShowSplash();
    CancellationTokenSource source;
    const Task<> hide = SplashScreen::Hide(source.Token());
    // The hide must be under way but unfinished when the token is cancelled, or there would be no
    // animation left to stop.
    RunFrames(5);
    source.Cancel();
    // No frame runs between Cancel and this check, so the task has to end inside the Cancel call.
    EXPECT_TRUE(hide.IsCanceled());
    // Two more frames give a hide that was still running the chance to remove the splash.
    RunFrames(2);
    EXPECT_NE(SplashScreen::CurrentSplashScreen(), nullptr);
}

}  // namespace
