/*
 * Drives the dialogue box on a simulated UI and checks its pop-in and close, which terms open it,
 * how an instruction ends, and where the box stands when raised. The fixture loads the
 * translations and builds the box beside an info panel and a counting tutorial; the tests then
 * call the box directly and run frames, because tweens and waiting tasks move only while frames
 * run. The task returned by SetTutorialDialogue shows when an instruction is over, and all
 * instructions share one token source. The last test is about the speech bubble's label and leaves
 * the box alone.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Platform/Async/CancellationTokenSource.h"
#include "Platform/Async/Task.h"
#include "Platform/Di/BindingBuilder.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Localization/LanguageSource.h"
#include "Platform/Localization/LocalizationManager.h"
#include "Platform/Tween/Tweens.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/UiFactory.h"
#include "Quillmoor/Conversation/Dialogue.h"
#include "Quillmoor/Conversation/DialogueTemplate.h"
#include "Quillmoor/Conversation/SpeechBubblePresenter.h"
#include "Quillmoor/Localization/LocalizationAggregate.h"
#include "Quillmoor/UI/InfoManager.h"
#include "Support/FakeTutorialController.h"
#include "Support/UiFixture.h"

namespace Tarnwick::Quillmoor::Conversation {
namespace {

using Platform::Engine::GameObject;
using Platform::Engine::Vector2;
using Platform::Engine::Vector3;
using Platform::Localization::LocalizationManager;

constexpr const char* kPrompt = "Tutorial/Prompt/LevelOneCollect";
constexpr const char* kOther = "Tutorial/Other";

// The main scene's box with two translated terms, an info panel, and a tutorial that counts the prompts.
class DialogueTest : public Platform::Testing::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        LocalizationManager::Reset();
        auto source = std::make_shared<Platform::Localization::LanguageSource>();
        // Tutorial/Missing has no row here, which is what makes it the untranslated term of the
        // tests below.
        source->ImportCsv(
            "Key,Type,Desc,English [en]\n"
            "Language/Name,Text,,English\n"
            "Tutorial/Prompt/LevelOneCollect,Text,,Merge first!\n"
            "Tutorial/Other,Text,,Another tip.\n");
        LocalizationManager::AddSource(source);
        LocalizationManager::SetCurrentLanguageCode("en");

        info = &GameObject::Create("Scripts")->AddComponent<UI::InfoManager>();
        panel = GameObject::Create("InfoPanel", &Root());
        // The panel is set before Inject hands the info manager to the box, so an instruction
        // finds a panel to hide and give back.
        info->InfoPanelTransform = &panel->GetTransform();
        dialogue = &DialogueTemplate::Build(Root());
        // The info manager is a component that belongs to its game object, so the box gets it
        // through a pointer that does not own it; an owning one would delete it a second time.
        dialogue->Inject(std::make_shared<Localization::LocalizationAggregate>(), tutorial,
                         Platform::Di::NonOwning<UI::IInfoManager>(info));
        RunFrame();
    }
    // Cancelling first and then running two frames lets an instruction that still waits unwind
    // while the box and the panel exist. The localization manager is static state, so it is reset
    // for the next test.
    void TearDown() override {
        cts.Cancel();
        RunFrames(2);
        UiFixture::TearDown();
        LocalizationManager::Reset();
    }

    [[nodiscard]] bool Shown() const { return dialogue->GetGameObject().ActiveSelf(); }
    [[nodiscard]] float Scale() const { return dialogue->GetTransform().LocalScale().x; }
    [[nodiscard]] bool Animating() const {
        return Platform::Tween::Tweens::IsTweening(&dialogue->GetTransform());
    }
    // Cuts the time down to whole frames and adds one. With a frame of 16 ms, for example, 0.2 s
    // is 12.5 frames, cut to 12, and 13 are run, so the time asked for has passed in full.
    void RunSeconds(float seconds) { RunFrames(static_cast<int>(seconds * 1000 / kFrameMs) + 1); }
    void TapAnywhere() { Tap(Vector2(540, 1500)); }
    [[nodiscard]] std::string ShownText() const { return dialogue->descriptionTextComponent->GetText(); }

    UI::InfoManager* info = nullptr;
    GameObject* panel = nullptr;
    Dialogue* dialogue = nullptr;
    // The box shares this object through Inject, so a prompt counted there can be read here.
    std::shared_ptr<Platform::Testing::FakeTutorialController> tutorial =
        std::make_shared<Platform::Testing::FakeTutorialController>();
    Platform::Async::CancellationTokenSource cts;
};

TEST_F(DialogueTest, TheBoxWakesHiddenAndIsTheSceneInstance) {
    EXPECT_EQ(Dialogue::instance, dialogue);
    EXPECT_FALSE(Shown());
}

TEST_F(DialogueTest, OpeningPopsTheBoxInOnceAndTheSameTermAgainChangesNothing) {
    dialogue->OpenDialogue(kPrompt);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(ShownText(), "Merge first!");
    // Two looks at the same pop-in: at about 0.2 s the scale is strictly between 0 and 1, and by
    // about 0.4 s it is exactly 1, with the tween over.
    RunSeconds(0.2F);
    EXPECT_GT(Scale(), 0.0F);
    EXPECT_LT(Scale(), 1.0F);
    RunSeconds(0.2F);
    EXPECT_EQ(Scale(), 1.0F);

    // A second pop-in would put the scale back to 0 and leave a tween running, so both checks
    // right after the call show that the repeated term was ignored.
    dialogue->OpenDialogue(kPrompt);
    EXPECT_FALSE(Animating());
    EXPECT_EQ(Scale(), 1.0F);
}

TEST_F(DialogueTest, ClosingShrinksAndHidesTheBox) {
    dialogue->OpenDialogue(kPrompt);
    RunSeconds(0.4F);
    dialogue->CloseDialogue();
    // The box has to stay active while it shrinks, or nothing of the close would be seen. It is
    // hidden only at the end, which falls between about 0.1 and 0.3 s.
    RunSeconds(0.1F);
    EXPECT_TRUE(Shown());
    EXPECT_LT(Scale(), 1.0F);
    RunSeconds(0.2F);
    EXPECT_FALSE(Shown());
}

TEST_F(DialogueTest, AnotherTermWhileTheBoxClosesEndsTheCloseAndPopsInAgain) {
    dialogue->OpenDialogue(kPrompt);
    RunSeconds(0.4F);
    dialogue->CloseDialogue();
    // Three frames leave the close under way, so the next term meets a box that is partly shrunk
    // and still active.
    RunFrames(3);

    dialogue->OpenDialogue(kOther);

    EXPECT_TRUE(Shown());
    // No frame has run since the call: the pop-in starts from 0 at once and not from the scale the
    // close had reached. Reaching 1 afterwards shows that the old shrink no longer pulls at it.
    EXPECT_EQ(Scale(), 0.0F);
    EXPECT_EQ(ShownText(), "Another tip.");
    RunSeconds(0.4F);
    EXPECT_EQ(Scale(), 1.0F);
}

TEST_F(DialogueTest, TheTermLastShownOpensTheBoxAgainAfterItClosed) {
    dialogue->OpenDialogue(kPrompt);
    RunSeconds(0.4F);
    dialogue->CloseDialogue();
    RunSeconds(0.4F);
    ASSERT_FALSE(Shown());

    // A term that is already showing is ignored, so the close must also forget the term. Otherwise
    // this call would pass for a repeat and the box would stay hidden.
    dialogue->OpenDialogue(kPrompt);

    EXPECT_TRUE(Shown());
}

TEST_F(DialogueTest, AnEmptyOrUntranslatedTermClosesTheBox) {
    for (const char* term : {"", "Tutorial/Missing"}) {
        // Each pass opens the box first, so there is something to close; the second pass opens it
        // with the same term again after the first has closed it.
        dialogue->OpenDialogue(kPrompt);
        RunSeconds(0.4F);
        dialogue->OpenDialogue(term);
        RunSeconds(0.4F);
        EXPECT_FALSE(Shown()) << "term '" << term << "'";
    }
}

TEST_F(DialogueTest, AStepTextLetsTapsThroughAndOnlyAnInstructionCatchesThem) {
    dialogue->OpenDialogue(kPrompt);
    EXPECT_FALSE(dialogue->backgroundImage->RaycastTarget());
    const auto flow = dialogue->SetTutorialDialogue(kOther, cts.Token(), false);
    EXPECT_TRUE(dialogue->backgroundImage->RaycastTarget());
    // Taps count only after the pop-in and one more second, so 1.5 s is enough for the tap to be
    // taken; the 0.5 s after it covers the close.
    RunSeconds(1.5F);
    TapAnywhere();
    RunSeconds(0.5F);
    ASSERT_TRUE(flow.IsCompleted());
    EXPECT_FALSE(dialogue->backgroundImage->RaycastTarget());
}

TEST_F(DialogueTest, AnInstructionIgnoresTapsDuringItsPopInAndFirstSecondAndClosesOnTheNext) {
    const auto flow = dialogue->SetTutorialDialogue(kPrompt, cts.Token(), false);
    EXPECT_TRUE(dialogue->IsShowingInstructionalDialogue);
    EXPECT_FALSE(panel->ActiveSelf());
    EXPECT_TRUE(Shown());

    // The first three taps fall at 0, about 0.35 and about 0.85 s, all before the pop-in and its
    // extra second have passed. The fourth, at about 1.35 s, is the first that counts.
    TapAnywhere();  // during the pop-in
    RunSeconds(0.35F);
    TapAnywhere();  // inside the second that follows
    RunSeconds(0.5F);
    TapAnywhere();
    EXPECT_FALSE(flow.IsCompleted());
    EXPECT_TRUE(Shown());
    EXPECT_EQ(tutorial->collectionPrompts, 0);

    RunSeconds(0.5F);  // the pop-in and the second are over
    TapAnywhere();
    RunSeconds(0.3F);

    ASSERT_TRUE(flow.IsCompleted());
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(dialogue->IsShowingInstructionalDialogue);
    EXPECT_TRUE(panel->ActiveSelf());
    EXPECT_EQ(tutorial->collectionPrompts, 1);
    EXPECT_EQ(ShownText(), "");
}

TEST_F(DialogueTest, ALockedInstructionWaitsForItsReleaseAndNotForTaps) {
    const auto flow = dialogue->SetTutorialDialogue(kOther, cts.Token(), true);
    EXPECT_TRUE(dialogue->lockDialogue);
    // The same wait and tap end an unlocked instruction in the tests above, so here only the lock
    // can be holding it.
    RunSeconds(1.5F);
    TapAnywhere();
    RunSeconds(0.5F);
    EXPECT_FALSE(flow.IsCompleted());

    // Clearing the flag is the whole release: the waiting flow notices it while frames run,
    // without another call or tap.
    dialogue->lockDialogue = false;
    RunSeconds(0.4F);

    ASSERT_TRUE(flow.IsCompleted());
    EXPECT_FALSE(Shown());
    // Every finished instruction counts, whatever it said.
    EXPECT_EQ(tutorial->collectionPrompts, 1);
}

TEST_F(DialogueTest, AnInstructionWithoutTextStillWaitsForTheTapAndCounts) {
    const auto flow = dialogue->SetTutorialDialogue("Tutorial/Missing", cts.Token(), false);
    RunSeconds(0.1F);
    // No box appears, yet the flow keeps its usual course: after about 1.3 s it still waits for
    // the tap, and its end is counted like any other.
    EXPECT_FALSE(Shown());
    RunSeconds(1.2F);
    EXPECT_FALSE(flow.IsCompleted());
    TapAnywhere();
    RunSeconds(0.4F);
    ASSERT_TRUE(flow.IsCompleted());
    EXPECT_EQ(tutorial->collectionPrompts, 1);
}

TEST_F(DialogueTest, ACancelledInstructionGivesBackThePanelAndTheFlagsAndCountsNothing) {
    // The instruction is locked and never released, so nothing but the cancellation can end it.
    const auto flow = dialogue->SetTutorialDialogue(kPrompt, cts.Token(), true);
    RunSeconds(0.5F);
    cts.Cancel();
    RunFrame();

    ASSERT_TRUE(flow.IsCompleted());
    EXPECT_TRUE(flow.IsCanceled());
    // The cleanup has to run on the cancelled path too, or the info panel would stay hidden after
    // a broken-off tutorial. Only the count is left out.
    EXPECT_FALSE(dialogue->IsShowingInstructionalDialogue);
    EXPECT_FALSE(dialogue->lockDialogue);
    EXPECT_TRUE(panel->ActiveSelf());
    EXPECT_EQ(tutorial->collectionPrompts, 0);
}

TEST_F(DialogueTest, RaisedTheBoxStandsWhereTheItemBarStandsAlsoWhenANotchMovedIt) {
    // The three heights differ, so each check tells where the box took its position from: 1500
    // from its own field, 1410 from the item bar, 1380 from the bar after it moved.
    dialogue->raisedBottom = 1500;
    auto& itemBar = Platform::Ui::UiFactory::CreateRect(Root(), "ItemBar", Vector2(820, 200));
    // With anchors and pivot at the lower left corner, the anchored y is the height of the bar's
    // bottom edge.
    itemBar.Set(Vector2(0, 0), Vector2(0, 0), Vector2(0, 0), Vector2(40, 1410), Vector2(820, 200));
    const auto bottom = [&] {
        return dialogue->GetComponent<Platform::Ui::RectTransform>()->AnchoredPosition().y;
    };

    dialogue->SetRaised(true);
    EXPECT_FLOAT_EQ(bottom(), 1500) << "without the panel, the scene's height";
    dialogue->raisedWith = &itemBar;
    dialogue->SetRaised(true);
    EXPECT_FLOAT_EQ(bottom(), 1410) << "under the header, which the notch pushed down";
    dialogue->OpenDialogue(kPrompt);
    // SetRaised is not called again: while raised, the box picks up the bar's new place within the
    // next frame.
    itemBar.SetAnchoredPosition(Vector2(40, 1380));
    RunFrame();
    EXPECT_FLOAT_EQ(bottom(), 1380) << "a layout after the raise moves the shown box too";
    dialogue->SetRaised(false);
    EXPECT_FLOAT_EQ(bottom(), DialogueTemplate::Bottom);
}

TEST_F(DialogueTest, TheSpeechBubblesLabelSitsPaddingFromTheChosenEdge) {
    auto& parent = Platform::Ui::UiFactory::CreateRect(Root(), "Bubble", Vector2(600, 300));
    auto& container = Platform::Ui::UiFactory::CreateRect(parent, "LabelContainer", Vector2(200, 80));
    auto& label = Platform::Ui::UiFactory::CreateText(container, "Label", "", 30, Vector2(200, 80));
    auto& bubble = parent.GetGameObject().AddComponent<SpeechBubblePresenter>();
    bubble.LabelContainer = &container;
    bubble.Label = &label;
    // In a bubble 600 wide with a container of 200, this padding puts the label from 20 to 220 at
    // the left edge and from 380 to 580 at the right edge.
    bubble.Padding = 20;

    bubble.SetLabel(Platform::Ui::RectTransform::Edge::Left, "Tilda");
    LayOut();

    EXPECT_FLOAT_EQ(ScreenRect(container).x - ScreenRect(parent).x, 20);
    EXPECT_FLOAT_EQ(ScreenRect(container).width, 200);
    EXPECT_EQ(label.GetText(), "Tilda");

    // The second call uses the same bubble, so the right edge must replace the left one and not
    // add to it.
    bubble.SetLabel(Platform::Ui::RectTransform::Edge::Right, "Bram");
    LayOut();
    EXPECT_FLOAT_EQ(ScreenRect(parent).XMax() - ScreenRect(container).XMax(), 20);
    EXPECT_EQ(label.GetText(), "Bram");
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Conversation
