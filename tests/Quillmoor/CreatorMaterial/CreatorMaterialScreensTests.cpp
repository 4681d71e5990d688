/*
 * Opens each creator material screen through the fixture's UI controller and checks what is
 * visible and how far its handle has come. A test builds a handle, passes it to ShowUI with the
 * token of cts, and pumps frames until OnEnterIdle completes. It then raises clicks, the back key,
 * a cancel or a Notify call, and waits for OnExitIdle or OnComplete. Screens are looked up by
 * type, so a test that opens several in turn has to let one go before it shows the next. The
 * tutorial tests also follow an item bar that moves into the screen and back.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Async/CancellationTokenSource.h"
#include "Platform/Di/Container.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/CanvasGroup.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/UiFactory.h"
#include "Quillmoor/Conversation/ConversationPresenter.h"
#include "Quillmoor/Conversation/ConversationTestSupport.h"
#include "Quillmoor/Conversation/ConversationUIPresenter.h"
#include "Quillmoor/CreatorMaterial/UI/CreatorMaterialCollectionUIRoot.h"
#include "Quillmoor/CreatorMaterial/UI/CreatorMaterialCollectionWithoutTargetUIRoot.h"
#include "Quillmoor/CreatorMaterial/UI/CreatorMaterialInfoUIRoot.h"
#include "Quillmoor/CreatorMaterial/UI/CreatorMaterialUITemplates.h"
#include "Quillmoor/CreatorMaterial/UI/CreatorMaterialUpgradeTutorialUIRoot.h"
#include "Quillmoor/CreatorMaterial/UI/CreatorMaterialUpgradeUIRoot.h"
#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/Gameplay/Data/ItemData.h"
#include "Quillmoor/Gameplay/Data/UpgradeableAttribute.h"
#include "Quillmoor/Gameplay/PlayerStateAggregate.h"
#include "Quillmoor/Gameplay/Settings/InfoTextSettings.h"
#include "Quillmoor/Items/IItemAggregate.h"
#include "Quillmoor/Items/IItemSettingsAggregate.h"
#include "Quillmoor/Items/IItemsController.h"
#include "Quillmoor/Items/ItemInfo.h"
#include "Quillmoor/Items/ItemInfoTemplate.h"
#include "Quillmoor/Localization/LocalizationAggregate.h"
#include "Quillmoor/PlayerResources/UI/SimpleResourcePresenter.h"
#include "Support/ScreenFixture.h"

namespace Tarnwick::Quillmoor::CreatorMaterial {
namespace {

using Platform::Engine::Object;

// Node A has its command between two lines, so finishing the first line runs "notifycode upgrade"
// before "Press the button!" is up. Node B has a single line, so one NextLine() ends it. The tests
// look for the B title in the recorded events, so a renamed node must be renamed there too.
constexpr const char* Script = R"(title: CreatorMaterialUpgradeTutorialA
---
Tilda: This one can get better.
<<notifycode upgrade>>
Tilda: Press the button!
===
title: CreatorMaterialUpgradeTutorialB
---
Tilda: Well done.
===
)";

class CreatorMaterialScreensTest : public Quillmoor::Testing::ScreenFixture {
protected:
    // The conversation content, the templates and the bindings are all in place before a test
    // calls ShowUI. The collection and tutorial handles carry this container, so a binding added
    // after the screen is shown could come too late.
    void SetUp() override {
        ScreenFixture::SetUp();
        Conversation::Testing::RegisterConversationContent(Script);
        CreatorMaterialUITemplates::Register();
        // The same recorder is bound here and kept as a member, which lets a test read the events
        // that the conversation code reports.
        container->Bind<Conversation::ICutscenesAnalyticsController>().FromInstance(analytics);
        container->Bind<PlayerLevel::IPlayerLevelAggregate>().FromInstance(
            std::make_shared<Conversation::Testing::FixedLevel>());
    }

    // Gives nullptr when no screen of that type exists. The cancel test relies on this, while
    // helpers such as Bar() and Talk() dereference the result and may be called only while their
    // screen is up.
    template <class T>
    static T* Shown() {
        return Object::FindObjectOfType<T>();
    }
    // A level 1 item whose upgrade costs 10 of the same currency that the collection handles bring
    // in. A balance of 3 plus 5 collected makes 8, so the cost is not reached in the collection
    // test. Each call builds a new item, so a test can't change another's.
    static std::shared_ptr<Gameplay::Data::ItemData> Toolbox() {
        auto item = std::make_shared<Gameplay::Data::ItemData>();
        item->Identifier = "ToolBox1";
        item->SetName("ToolBox1");
        item->SetType("ToolBox");
        item->SetLevel(1);
        auto upgrade = std::make_shared<Gameplay::Data::UpgradeableAttribute>();
        upgrade->ResourceIdentifier = "CUR_ToolBoxPiece";
        upgrade->ResourceCost = 10;
        upgrade->SetIsEnabled(true);
        item->UpgradeableAttribute = upgrade;
        return item;
    }

    std::shared_ptr<Conversation::Testing::RecordingCutscenes> analytics =
        std::make_shared<Conversation::Testing::RecordingCutscenes>();
    std::shared_ptr<Platform::Di::Container> container = Platform::Di::Container::Create();
};

class CollectionScreenTest : public CreatorMaterialScreensTest {
protected:
    // Opens the screen for 5 pieces on an old balance of 3, so the bar has to count from 3 to 8.
    // It returns as soon as OnEnterIdle completes, which is still inside the 0.5 s intro.
    std::shared_ptr<CreatorMaterialCollectionUIHandle> Show(bool readyFirst) {
        auto handle = std::make_shared<CreatorMaterialCollectionUIHandle>("CUR_ToolBoxPiece", "Tool Parts", 5,
                                                                          Toolbox(), 3, container);
        // Sent before ShowUI, when there is no screen to hear it, so the signal has to be kept by
        // the handle until the screen asks.
        if (readyFirst) {
            handle->NotifyReadyToShowTapMessage();
        }
        controller->ShowUI<CreatorMaterialCollectionUIRoot>(handle, cts.Token(), {}, true);
        RunUntil([&] { return handle->OnEnterIdle().IsCompleted(); }, 400);
        return handle;
    }
    // Valid only while the collection screen exists. Read the bar before OnComplete, as the first
    // test does with its final balance.
    static Items::ItemInfo& Bar() {
        return *Shown<CreatorMaterialCollectionUIRoot>()->ItemInfoPresenter.Get();
    }
    static std::string Header() { return Bar().creatorCurrencyResourcePresenter->Amount->GetText(); }
    // Raises the click event directly, so no pointer position or overlapping object plays a part.
    static void TapScreen() {
        Shown<CreatorMaterialCollectionUIRoot>()->FullScreenButton->OnClick().Invoke();
    }
};

TEST_F(CollectionScreenTest, ATapDuringTheIntroDoesNothingAndOneAfterItCollectsIntoTheBar) {
    const auto handle = Show(true);
    // Five frames are about 0.08 s at 60 frames a second, well inside the intro.
    RunFrames(5);
    TapScreen();
    RunFrames(40);  // the 0.5 s intro is over
    EXPECT_FALSE(Bar().GetGameObject().ActiveSelf()) << "the early tap was not taken";
    EXPECT_FALSE(handle->OnExitIdle().IsCompleted());

    TapScreen();
    // Gives the screen one frame to act on the tap. The check below is an ASSERT because the
    // following lines read the item loaded into the bar.
    RunFrame();
    ASSERT_TRUE(Bar().GetGameObject().ActiveSelf());
    EXPECT_EQ(Bar().LoadedItem()->GetId(), "ToolBox1");
    EXPECT_EQ(Header(), "3") << "the old balance while the bar slides in and the material flies";
    // At 60 frames a second 1.5 s is 90 frames, so the next check falls at the very start of the
    // count, before the number has moved.
    RunFrames(92);  // 1 s slide and 0.5 s flight
    EXPECT_EQ(Header(), "3");
    // The whole count takes 45 frames. The test asks only for a value strictly between 3 and 8,
    // which leaves room for easing and rounding.
    RunFrames(23);  // half of the 0.75 s count
    const int halfway = std::stoi(Header());
    EXPECT_GT(halfway, 3);
    EXPECT_LT(halfway, 8);
    // Leaving idle marks the end of the count, and the screen is still there, so the header can be
    // read for the final 3 + 5 = 8.
    RunUntil([&] { return handle->OnExitIdle().IsCompleted(); }, 400);
    EXPECT_EQ(Header(), "8");
    RunUntil([&] { return handle->OnComplete().IsCompleted(); }, 400);
    EXPECT_TRUE(handle->OnComplete().IsCompletedSuccessfully());
}

// Both orders of signal and screen must end with a fully opaque hint. Without the signal the hint
// has to stay invisible even after the intro has passed.
TEST_F(CollectionScreenTest, TheTapHintFadesInOnTheReadySignalAlsoWhenItCameFirst) {
    for (const bool readyFirst : {true, false}) {
        const auto handle = Show(readyFirst);
        auto* hint = Shown<CreatorMaterialCollectionUIRoot>()->TapToContinueText.Get();
        RunFrames(40);
        EXPECT_FLOAT_EQ(hint->GetColor().a, readyFirst ? 1.0F : 0.0F) << readyFirst;
        if (!readyFirst) {
            handle->NotifyReadyToShowTapMessage();
            // Half a second for the fade, which here starts at the signal and not at the intro.
            RunFrames(30);
            EXPECT_FLOAT_EQ(hint->GetColor().a, 1.0F);
        }
        TapScreen();
        RunUntil([&] { return handle->OnComplete().IsCompleted(); }, 400);
        // Lets the closed screen go before the next round, because Shown() finds screens by type
        // and could otherwise return the old one.
        RunFrames(3);
    }
}

TEST_F(CreatorMaterialScreensTest, TheBackKeyActsAsTheButtonExceptOnTheCollectionAndTutorialScreens) {
    struct Case {
        const char* name;
        // Returns the base handle, so screens with different handle types can share one loop.
        std::function<std::shared_ptr<Tarnwick::UI::IUIHandle>()> show;
        // Whether the back key alone must bring the handle to a successful end.
        bool closes;
    };
    // The lambdas capture by reference and ask for cts.Token() only when they run. Each case
    // therefore gets the token of the source that is current at that time, not of one cancelled
    // earlier.
    const std::vector<Case> cases = {
        {"collection",
         [&] {
             return controller->ShowUI<CreatorMaterialCollectionUIRoot>(
                 std::make_shared<CreatorMaterialCollectionUIHandle>("CUR_ToolBoxPiece", "Tool Parts", 5,
                                                                     Toolbox(), 0, container),
                 cts.Token(), {}, true);
         },
         false},
        {"without target",
         [&] {
             return controller->ShowUI<CreatorMaterialCollectionWithoutTargetUIRoot>(
                 std::make_shared<CreatorMaterialCollectionWithoutTargetUIHandle>("CUR_ToolBoxPiece",
                                                                                  "Tool Parts", 5),
                 cts.Token(), {}, true);
         },
         true},
        {"info",
         [&] {
             return controller->ShowUI<CreatorMaterialInfoUIRoot>(
                 std::make_shared<CreatorMaterialInfoUIHandle>(), cts.Token(), {}, true);
         },
         true},
        {"upgrade",
         [&] {
             return controller->ShowUI<CreatorMaterialUpgradeUIRoot>(
                 std::make_shared<CreatorMaterialUpgradeUIHandle>(nullptr, "Toolbox", true, false, false),
                 cts.Token(), {}, true);
         },
         true},
        {"upgrade tutorial",
         [&] {
             // Passes no bar, so this case covers only the back key; the borrowing of a bar is
             // tested with UpgradeTutorialScreenTest.
             return controller->ShowUI<CreatorMaterialUpgradeTutorialUIRoot>(
                 std::make_shared<CreatorMaterialUpgradeTutorialUIHandle>(nullptr, container), cts.Token(),
                 {}, true);
         },
         false},
    };
    for (const auto& c : cases) {
        const auto handle = c.show();
        RunUntil([&] { return handle->OnEnterIdle().IsCompleted(); }, 400);
        // Waits out the intro first. Otherwise a screen that ignores early input would look like
        // one that ignores the back key.
        RunFrames(40);
        backKey->pressed.Invoke();
        RunFrames(40);
        EXPECT_EQ(handle->OnComplete().IsCompletedSuccessfully(), c.closes) << c.name;
        // Ends the screens that ignored the key, so that they don't stay open under the next case.
        cts.Cancel();
        RunFrames(10);
        // A cancelled source stays cancelled, so the next screen needs a new one or it would start
        // with a token that is already cancelled.
        cts = Platform::Async::CancellationTokenSource();
    }
}

TEST_F(CreatorMaterialScreensTest, TheUpgradeResultShowsOnlyTheImprovementsThatHappened) {
    struct Case {
        bool capacity, higher, faster;
    };
    // Between them the two cases have each flag once on and once off, so a label that is always
    // shown or always hidden fails in one of them.
    for (const Case c : {Case{false, false, true}, Case{true, true, false}}) {
        const auto handle = controller->ShowUI<CreatorMaterialUpgradeUIRoot>(
            std::make_shared<CreatorMaterialUpgradeUIHandle>(nullptr, "Toolbox", c.capacity, c.higher,
                                                             c.faster),
            cts.Token(), {}, true);
        RunUntil([&] { return handle->OnEnterIdle().IsCompleted(); }, 400);
        auto* screen = Shown<CreatorMaterialUpgradeUIRoot>();
        EXPECT_EQ(screen->ItemNameText->GetText(), "Toolbox");
        EXPECT_EQ(screen->MaxCapacityText->GetGameObject().ActiveSelf(), c.capacity);
        EXPECT_EQ(screen->HigherLevelItemsText->GetGameObject().ActiveSelf(), c.higher);
        EXPECT_EQ(screen->FasterRechargeText->GetGameObject().ActiveSelf(), c.faster);
        screen->FullScreenButton->OnClick().Invoke();
        RunUntil([&] { return handle->OnComplete().IsCompleted(); }, 400);
        // Lets the old screen disappear before the next round looks one up by type.
        RunFrames(3);
    }
}

// Sets up a hidden item bar on a holder of its own, as its home on the board, and hands it to the
// tutorial. Each test starts with the first line of conversation A on screen and waiting.
class UpgradeTutorialScreenTest : public CreatorMaterialScreensTest {
protected:
    void SetUp() override {
        CreatorMaterialScreensTest::SetUp();
        auto& holder =
            Platform::Ui::UiFactory::CreateRect(Root(), "BoardBar", Platform::Engine::Vector2(820, 200));
        boardHolder = &holder.GetTransform();
        bar = &Items::ItemInfoTemplate::Build(holder.GetTransform());
        bar->LoadItemInfo(Toolbox());
        // Inactive at the start, so the tests can tell both that the tutorial shows the bar and
        // that it restores the earlier state.
        bar->GetGameObject().SetActive(false);
        handle = std::make_shared<CreatorMaterialUpgradeTutorialUIHandle>(bar, container);
        controller->ShowUI<CreatorMaterialUpgradeTutorialUIRoot>(handle, cts.Token(), {}, true);
        // NextLine() needs a line to complete, so the setup ends only when one is waiting.
        RunUntil([&] { return Waiting(); }, 400);
    }
    static Conversation::ConversationPresenter& Talk() {
        return *Shown<CreatorMaterialUpgradeTutorialUIRoot>()->ConversationPresenter.Get();
    }
    // The null check comes first because the screen may not exist yet. The presenter's activity is
    // checked before its line because the conversation object is switched off between A and B, and
    // only an active one counts.
    static bool Waiting() {
        auto* screen = Shown<CreatorMaterialUpgradeTutorialUIRoot>();
        return screen != nullptr &&
               screen->ConversationPresenter.Get()->GetGameObject().ActiveInHierarchy() &&
               screen->ConversationPresenter.Get()->ConversationUIPresenter.Get()->IsWaitingForLine();
    }
    // Goes on to the next line and waits until it is shown.
    void NextLine() {
        Talk().ForceCompleteCurrentLine();
        RunFrames(3);
    }
    // Compares the whole event text, so node A is not taken for node B. The recorder belongs to
    // the fixture, so only events of the current test are seen.
    [[nodiscard]] bool Started(const std::string& node) const {
        for (const auto& event : analytics->events) {
            if (event == "started " + node) {
                return true;
            }
        }
        return false;
    }

    Platform::Engine::Transform* boardHolder = nullptr;
    Items::ItemInfo* bar = nullptr;
    std::shared_ptr<CreatorMaterialUpgradeTutorialUIHandle> handle;
};

TEST_F(UpgradeTutorialScreenTest, TheBarIsBorrowedForTheUpgradeAndConversationBWaitsForTheResultScreen) {
    auto* screen = Shown<CreatorMaterialUpgradeTutorialUIRoot>();
    EXPECT_EQ(bar->GetTransform().Parent(), boardHolder);
    NextLine();  // past "notifycode"
    // The command has moved the bar itself under the screen's container. It is the same object,
    // not a copy, which is why it has to be handed back later.
    EXPECT_EQ(bar->GetTransform().Parent(), screen->ItemInfoContainer.Get());
    EXPECT_TRUE(bar->GetGameObject().ActiveSelf());
    // The tap hint and the full screen button stay off while the upgrade button is what the player
    // should press.
    EXPECT_FALSE(screen->TapToContinueText->GetGameObject().ActiveSelf());
    EXPECT_FALSE(screen->FullScreenButton->GetGameObject().ActiveSelf());
    EXPECT_TRUE(bar->ActionButtonTutorialPointer->GetGameObject().ActiveSelf()) << "pointing at the upgrade";

    // The player's press on the upgrade button ends the line.
    bar->creatorCurrencyUpgradeButton->OnClick().Invoke();
    RunFrames(5);
    EXPECT_FALSE(bar->ActionButtonTutorialPointer->GetGameObject().ActiveSelf());
    // The conversation object is switched off when A has ended, and that tells the end of A apart
    // from a pause between lines.
    RunUntil([&] { return !Talk().GetGameObject().ActiveSelf(); }, 400);
    EXPECT_TRUE(screen->TapToContinueText->GetGameObject().ActiveSelf());
    // A full second of frames shows that time alone doesn't start B.
    RunFrames(60);
    EXPECT_FALSE(Started("CreatorMaterialUpgradeTutorialB")) << "B waits for the upgrade result screen";
    EXPECT_FALSE(handle->OnExitIdle().IsCompleted());

    // Takes the place of the upgrade result screen closing; this call is what lets B begin.
    handle->NotifyCreatorMaterialUpgradeFlowComplete();
    RunUntil([&] { return Waiting(); }, 400);
    EXPECT_TRUE(Started("CreatorMaterialUpgradeTutorialB"));
    NextLine();
    RunUntil([&] { return handle->OnComplete().IsCompleted(); }, 400);
    EXPECT_TRUE(handle->OnComplete().IsCompletedSuccessfully());
    EXPECT_EQ(bar->GetTransform().Parent(), boardHolder) << "the bar is back";
    EXPECT_FALSE(bar->GetGameObject().ActiveSelf()) << "as it was";
}

TEST_F(UpgradeTutorialScreenTest, ACancelledTutorialGivesTheBarBackAndEndsItsPointer) {
    NextLine();
    // The bar must really have been borrowed here. If it had never left the holder, the checks
    // after the cancel would pass without proving anything.
    ASSERT_EQ(bar->GetTransform().Parent(),
              Shown<CreatorMaterialUpgradeTutorialUIRoot>()->ItemInfoContainer.Get());
    cts.Cancel();
    RunFrames(5);

    // A cancelled handle is completed but not successful, so whoever waits on it is released and
    // can still tell the two ends apart.
    EXPECT_TRUE(handle->OnComplete().IsCompleted());
    EXPECT_FALSE(handle->OnComplete().IsCompletedSuccessfully());
    EXPECT_EQ(bar->GetTransform().Parent(), boardHolder);
    EXPECT_FALSE(bar->GetGameObject().ActiveSelf());
    EXPECT_FALSE(bar->ActionButtonTutorialPointer->GetGameObject().ActiveSelf());
    RunFrames(5);
    // The screen is gone by now, and a bar left under its container would have gone with it.
    EXPECT_EQ(Shown<CreatorMaterialUpgradeTutorialUIRoot>(), nullptr);
    EXPECT_EQ(bar->GetTransform().Parent(), boardHolder) << "not destroyed with the screen";
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::CreatorMaterial
