/*
 * Plays the intro cutscene through a real UIRootController and checks the dialogue pages, the text
 * reveal, the video and the analytics events. Show registers the game's template with a test's own
 * pages and clip and opens the screen; WaitForPages then runs frames until the wait for the video
 * is over, and after that taps turn the pages. That order matters, since the screen stays hidden
 * and takes no taps before the video wait ends. The movie handle's tasks mark the stages, and the
 * recorder keeps the events in the order they were sent.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/Assets/AssetCatalog.h"
#include "Platform/Async/CancellationTokenSource.h"
#include "Platform/Engine/Animator.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/LogType.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Localization/LanguageSource.h"
#include "Platform/Localization/LocalizationManager.h"
#include "Platform/Localization/Localize.h"
#include "Platform/Ui/Canvas.h"
#include "Platform/Ui/CanvasGroup.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/VideoPlayer.h"
#include "Quillmoor/Conversation/ICutscenesAnalyticsController.h"
#include "Quillmoor/Conversation/SpeechBubblePresenter.h"
#include "Quillmoor/Conversation/TextFader.h"
#include "Quillmoor/ScriptedFlow/CanvasVideo.h"
#include "Quillmoor/ScriptedFlow/IntroCutsceneUIRoot.h"
#include "Quillmoor/ScriptedFlow/MovieHandle.h"
#include "Quillmoor/UI/Core/AndroidBackButton/AndroidBackButtonController.h"
#include "Quillmoor/UI/Core/UIRootController.h"
#include "Quillmoor/UI/Core/UIRootProvider.h"
#include "Support/FakeBackButtonInput.h"
#include "Support/FakeUIBlockController.h"
#include "Support/UiFixture.h"

namespace Tarnwick::Quillmoor::ScriptedFlow {
namespace {

using Edge = Platform::Ui::RectTransform::Edge;
using Platform::Engine::LogType;
using Platform::Localization::LocalizationManager;
using Strings = std::vector<std::string>;

// Flattens the calls into strings, so one comparison covers the kind of event, its values and the
// order of the whole sequence.
class RecordingCutscenes final : public Conversation::ICutscenesAnalyticsController {
public:
    void SendCutsceneStarted(const std::string& cutsceneId) override {
        events.push_back("started " + cutsceneId);
    }
    void SendCutsceneStepCompleted(const std::string& cutsceneId, int32_t stepIndex,
                                   const std::string& stepName, const std::string& path) override {
        // The bar divides the step name from the path: "step Intro 0 One.|" is step 0, named
        // "One.", with an empty path.
        events.push_back(fmt::format("step {} {} {}|{}", cutsceneId, stepIndex, stepName, path));
    }
    void SendCutsceneCompleted(const std::string& cutsceneId) override {
        events.push_back("completed " + cutsceneId);
    }
    Strings events;
};

class IntroCutsceneTest : public Platform::Testing::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // The catalog and the localization manager are used through static calls, so they are
        // cleared here and again in TearDown to keep one test's entries out of the next.
        Platform::Assets::AssetCatalog::Clear();
        Platform::Assets::AssetCatalog::RegisterText("UIRoots/_empty.txt", "");
        LocalizationManager::Reset();
        auto source = std::make_shared<Platform::Localization::LanguageSource>();
        // The dialogue terms count from 1 while the page index counts from 0, so page 0 shows
        // Dialogue1. The English texts are also the step names expected in the analytics events.
        source->ImportCsv(
            "Key,Type,Desc,English [en]\n"
            "Language/Name,Text,,English\n"
            "IntroVideo/Dialogue1,Text,,One.\n"
            "IntroVideo/Dialogue2,Text,,Two words.\n"
            "IntroVideo/Dialogue3,Text,,Three.\n");
        LocalizationManager::AddSource(source);
        LocalizationManager::SetCurrentLanguageCode("en");
        // Two frames at ten per second make a clip of 0.2 seconds, short enough to play to its end
        // within a test.
        Platform::Engine::Resources::RegisterText(
            "Tests/Intro/Clip",
            R"({"Width": 200, "Height": 100, "FramesPerSecond": 10, "Frames": ["A", "B"]})");
        backButton = std::make_shared<AndroidBackButton::AndroidBackButtonController>(input);
        backButton->Initialize();
        provider = std::make_shared<Tarnwick::UI::UIRootProvider>();
        provider->Initialize();
        // Built last, from a provider and a back button controller that have both been
        // initialized.
        uiRoots = std::make_shared<Tarnwick::UI::UIRootController>(
            provider, backButton, std::make_shared<Quillmoor::Testing::FakeUIBlockController>());
    }
    void TearDown() override {
        // The screen is cancelled first and given three frames to close while the controller, the
        // provider and the back button still exist. The controller is then released before the two
        // objects it was built from are disposed.
        cts.Cancel();
        RunFrames(3);
        uiRoots.reset();
        provider->Dispose();
        backButton->Dispose();
        UiFixture::TearDown();
        Platform::Assets::AssetCatalog::Clear();
        LocalizationManager::Reset();
    }

    // The game's template with these pages, this clip and a short wait for the video.
    void Show(std::vector<Edge> pages, std::string clip = "Tests/Intro/Clip") {
        // The pages and the clip are captured by value, so the builder does not depend on the
        // locals of Show.
        Platform::Assets::AssetCatalog::RegisterTemplate(
            std::string(IntroCutsceneUIRoot::TemplateKey), [pages, clip](Platform::Engine::GameObject& root) {
                // Has to come first: it adds the screen component and the video player that the
                // following lines change.
                IntroCutsceneUIRoot::BuildTemplate(root);
                auto* screen = root.GetComponent<IntroCutsceneUIRoot>();
                screen->DialogueConfig = pages;
                // Keeps the test with a clip that cannot be prepared short: the screen gives up
                // after 300 ms.
                screen->VideoPrepareTimeoutMs = 300;
                screen->CanvasVideo.Get()->VideoPlayer.Get()->SetUrl(clip);
            });
        handle = uiRoots->ShowUI<IntroCutsceneUIRoot>(std::make_shared<MovieHandle>(analytics), cts.Token(),
                                                      {}, true);
    }
    // Searches for the screen on each call and gives null when none is open. The helpers below use
    // the result without a check, so they need an open screen.
    static IntroCutsceneUIRoot* Screen() {
        return Platform::Engine::Object::FindObjectOfType<IntroCutsceneUIRoot>();
    }
    // Tests the condition before each frame and once more after the last. A condition that already
    // holds costs no frame, and one that comes true in the final frame still counts.
    template <class Done>
    bool RunUntil(Done done, int maxFrames = 300) {
        for (int frame = 0; frame < maxFrames; ++frame) {
            if (done()) {
                return true;
            }
            RunFrame();
        }
        return done();
    }
    void WaitForPages() {
        // This task also completes when the video timed out or the screen was cancelled, so it
        // means that the wait is over, not that a video is there.
        ASSERT_TRUE(RunUntil([this] { return handle->VideoInitialized().IsCompleted(); }));
        RunFrames(2);
    }
    static std::string Label() { return Screen()->SpeechBubblePresenter.Get()->Label.Get()->GetText(); }
    static std::string Term() { return Screen()->SpeechLocalize.Get()->Term(); }
    static Platform::Ui::RectTransform& LabelBox() {
        return *Screen()->SpeechBubblePresenter.Get()->LabelContainer.Get();
    }
    static bool Revealing() { return Screen()->TextFader.Get()->IsRunning(); }
    // A tap on the screen's background once the page is revealed whole.
    void TapPage() {
        // A tap while the text is still being revealed would only complete the text, so the reveal
        // is waited out before the click that turns the page.
        RunUntil([] { return !Revealing(); });
        ClickBackground();
    }
    void ClickBackground() {
        // An instance carries the template's name with "(Clone)" after it, so the path starts with
        // that.
        ClickPath("IntroCutsceneUIRoot(Clone)/Background");
        RunFrames(2);
    }
    // A value other than zero counts as set. A trigger the animator does not have gives false too.
    static bool Triggered(std::string_view trigger) {
        const auto* animator = Screen()->GetGameObject().GetComponent<Platform::Engine::Animator>();
        for (const auto& parameter : animator->Parameters()) {
            if (parameter.name == trigger) {
                return parameter.value != 0;
            }
        }
        return false;
    }

    std::shared_ptr<Quillmoor::Testing::FakeBackButtonInput> input =
        std::make_shared<Quillmoor::Testing::FakeBackButtonInput>();
    std::shared_ptr<AndroidBackButton::AndroidBackButtonController> backButton;
    std::shared_ptr<Tarnwick::UI::UIRootProvider> provider;
    std::shared_ptr<Tarnwick::UI::UIRootController> uiRoots;
    std::shared_ptr<RecordingCutscenes> analytics = std::make_shared<RecordingCutscenes>();
    std::shared_ptr<MovieHandle> handle;
    Platform::Async::CancellationTokenSource cts;
};

TEST_F(IntroCutsceneTest, ThePagesTurnOneTapAtATimeThenTheVideoPlaysToItsEnd) {
    Show({Edge::Left, Edge::Right, Edge::Left});
    WaitForPages();
    ASSERT_NE(Screen(), nullptr);
    EXPECT_TRUE(Screen()->GetGameObject().GetComponent<Platform::Ui::Canvas>()->Enabled());
    // The side of a page decides the speaker and the place of the label: Left gives Marla at
    // anchor x 0, Right gives Tilda at anchor x 1.
    EXPECT_EQ(Label(), "Marla");
    EXPECT_EQ(LabelBox().AnchorMin().x, 0.0F);
    EXPECT_EQ(Term(), "IntroVideo/Dialogue1");
    EXPECT_EQ(Screen()->CanvasVideo.Get()->VideoPlayer.Get()->Frame(), 0);
    EXPECT_FALSE(Screen()->CanvasVideo.Get()->VideoPlayer.Get()->IsPlaying())
        << "it stands on its first frame";

    // Fires the input event the back button controller was built on, as a press on the device
    // would.
    input->pressed.Invoke();
    RunFrames(2);
    EXPECT_FALSE(handle->OnExitIdle().IsCompleted()) << "the back button is ignored";

    TapPage();
    EXPECT_EQ(Screen()->MovieIndex(), 1);
    EXPECT_EQ(Label(), "Tilda");
    EXPECT_EQ(LabelBox().AnchorMin().x, 1.0F);
    EXPECT_EQ(Term(), "IntroVideo/Dialogue2");
    EXPECT_EQ(Screen()->GetGameObject().GetComponent<Platform::Engine::Animator>()->CurrentState(),
              "Speech2");

    TapPage();
    EXPECT_EQ(Label(), "Marla");
    EXPECT_EQ(Screen()->GetGameObject().GetComponent<Platform::Engine::Animator>()->CurrentState(),
              "Speech1");
    // The third tap leaves the last page. A step is recorded when its page is left, so three taps
    // give three steps, followed by the completed event while the video has yet to play.
    TapPage();
    EXPECT_EQ(analytics->events, (Strings{"started Intro", "step Intro 0 One.|", "step Intro 1 Two words.|",
                                          "step Intro 2 Three.|", "completed Intro"}));
    RunFrames(2);
    ASSERT_NE(Screen(), nullptr) << "the video plays on first";
    EXPECT_TRUE(Screen()->CanvasVideo.Get()->VideoPlayer.Get()->IsPlaying());
    EXPECT_EQ(Screen()->GetGameObject().GetComponent<Platform::Engine::Animator>()->CurrentState(),
              "ZoomShop");
    // The handle completes after the clip has run out, not with the last tap.
    ASSERT_TRUE(RunUntil([this] { return handle->OnComplete().IsCompleted(); }));
    EXPECT_TRUE(handle->OnComplete().IsCompletedSuccessfully());
}

TEST_F(IntroCutsceneTest, ATapDuringTheRevealOnlyShowsTheWholeText) {
    Show({Edge::Left, Edge::Right});
    WaitForPages();
    TapPage();
    ASSERT_TRUE(Revealing());
    // Clicks directly, because TapPage would wait until the reveal is over. The click ends the
    // reveal, while the page index and the events stay as they were.
    ClickBackground();
    EXPECT_FALSE(Revealing());
    EXPECT_EQ(Screen()->MovieIndex(), 1);
    EXPECT_EQ(analytics->events, (Strings{"started Intro", "step Intro 0 One.|"}));
}

TEST_F(IntroCutsceneTest, APageAtTheTopShowsAnEmptyLabelThereWithoutATrigger) {
    Show({Edge::Left, Edge::Top});
    WaitForPages();
    TapPage();
    // A page at the top has no speaker: the label is moved to anchor y 1 but left empty, and
    // neither speech trigger is set.
    EXPECT_EQ(Label(), "");
    EXPECT_EQ(LabelBox().AnchorMin().y, 1.0F);
    EXPECT_FALSE(Triggered(IntroCutsceneUIRoot::Speech1Trigger));
    EXPECT_FALSE(Triggered(IntroCutsceneUIRoot::Speech2Trigger));
    EXPECT_EQ(Screen()->GetGameObject().GetComponent<Platform::Engine::Animator>()->CurrentState(), "Idle");
}

TEST_F(IntroCutsceneTest, NoPageTurnsBeforeTheVideoIsReady) {
    Show({Edge::Left, Edge::Right});
    // Two frames are enough to create the screen but leave the video still in preparation.
    RunFrames(2);
    ASSERT_NE(Screen(), nullptr);
    EXPECT_FALSE(handle->VideoInitialized().IsCompleted());
    EXPECT_FALSE(Screen()->GetGameObject().GetComponent<Platform::Ui::Canvas>()->Enabled());
    // With the reveal out of the way, a tap that reached the screen would turn the page at once.
    // An unchanged index therefore shows that the taps did not arrive, not that they were spent on
    // completing the text.
    Screen()->TextFader.Get()->Cancel();
    Tap(Platform::Engine::Vector2(540, 960));
    Tap(Platform::Engine::Vector2(540, 960));
    WaitForPages();
    EXPECT_EQ(Screen()->MovieIndex(), 0) << "the hidden screen takes no taps";
    EXPECT_EQ(analytics->events, (Strings{"started Intro"}));
}

TEST_F(IntroCutsceneTest, AVideoThatNeverPreparesGivesUpAndThePagesRunWithoutIt) {
    // No clip is registered under this name, so the preparation cannot finish and the timeout has
    // to end the wait. The higher limit of 3000 frames below leaves room for frames that pass
    // faster than real time.
    Show({Edge::Left}, "Tests/Intro/NoSuchClip");
    // The wait is on real time.
    ASSERT_TRUE(RunUntil([this] { return handle->VideoInitialized().IsCompleted(); }, 3000));
    EXPECT_EQ(Logs().Count(LogType::Warning, "Intro video was not prepared in time"), 1);
    RunFrames(2);
    EXPECT_TRUE(Screen()->GetGameObject().GetComponent<Platform::Ui::Canvas>()->Enabled());
    TapPage();
    // Without a video there is nothing left to play, so ten frames after the last tap must be
    // enough.
    ASSERT_TRUE(RunUntil([this] { return handle->OnComplete().IsCompleted(); }, 10));
    EXPECT_TRUE(handle->OnComplete().IsCompletedSuccessfully());
}

TEST_F(IntroCutsceneTest, WithoutPagesTheStoryHasOneOnTheLeft) {
    // An empty list does not skip the story: it falls back to a single page that behaves like
    // Edge::Left and shows the first dialogue.
    Show({});
    WaitForPages();
    EXPECT_EQ(Label(), "Marla");
    TapPage();
    EXPECT_EQ(analytics->events, (Strings{"started Intro", "step Intro 0 One.|", "completed Intro"}));
    EXPECT_TRUE(RunUntil([this] { return handle->OnComplete().IsCompleted(); }));
}

TEST_F(IntroCutsceneTest, CancelledBeforeTheVideoIsReadyTheWaiterIsStillReleased) {
    Show({Edge::Left});
    RunFrames(2);
    cts.Cancel();
    RunFrames(3);
    // Whoever waits for the video must be let go on cancellation too, or they would hang. The
    // check leaves open how the task ended, while OnComplete must not count as a success.
    EXPECT_TRUE(handle->VideoInitialized().IsCompleted());
    EXPECT_FALSE(handle->OnComplete().IsCompletedSuccessfully());
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::ScriptedFlow
