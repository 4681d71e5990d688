#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "Platform/Async/CancellationTokenSource.h"
#include "Platform/Async/Task.h"
#include "Platform/Di/Container.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"
#include "Platform/Localization/LanguageSource.h"
#include "Platform/Localization/LocalizationManager.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/ExecuteEvents.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/PointerEventData.h"
#include "Platform/Ui/UiFactory.h"
#include "Quillmoor/Backpack/BackpackSave.h"
#include "Quillmoor/Backpack/BackpackTutorialController.h"
#include "Quillmoor/Backpack/IBackpackController.h"
#include "Quillmoor/Board/BoardsCollectionView.h"
#include "Quillmoor/Board/ItemDataVariables.h"
#include "Quillmoor/Board/MergeTestSupport.h"
#include "Quillmoor/Conversation/Dialogue.h"
#include "Quillmoor/Conversation/DialogueTemplate.h"
#include "Quillmoor/GameSave/PlayerSave.h"
#include "Quillmoor/Gameplay/PromptTutorial/IForcedSpawn.h"
#include "Quillmoor/Gameplay/PromptTutorial/ITutorialAnalyticsController.h"
#include "Quillmoor/Gameplay/PromptTutorial/TutorialUtility.h"
#include "Quillmoor/Gameplay/Tasks/TaskData.h"
#include "Quillmoor/Gameplay/Tasks/UI/TasksButtonPresenter.h"
#include "Quillmoor/Gifts/GiftHolderPresenter.h"
#include "Quillmoor/Items/ItemInfo.h"
#include "Quillmoor/Items/ItemInfoActionPresenter.h"
#include "Quillmoor/Localization/LocalizationAggregate.h"
#include "Quillmoor/Social/SocialButtonPresenter.h"
#include "Quillmoor/UI/EventButtonPresenter.h"
#include "Quillmoor/UI/InfoManager.h"
#include "Quillmoor/UI/InfoPresenter.h"
#include "Quillmoor/UI/InfoTaskCardPresenter.h"
#include "Quillmoor/UI/NavigationBarButtonsState.h"
#include "Quillmoor/UI/NavigationBarPresenter.h"
#include "Quillmoor/UI/ResourceHeaderPresenter.h"
#include "Quillmoor/UI/ShopAndPlayButtonPresenter.h"
#include "Quillmoor/UI/SocialFoldoutPresenter.h"
#include "Quillmoor/Utilities/FingerPointer.h"
#include "Quillmoor/Utilities/OverlayBlit.h"
#include "Support/FakeTutorialController.h"
#include "Support/NullBackpackController.h"
#include "Support/NullTaskManager.h"

namespace Tarnwick::Quillmoor::Gameplay::PromptTutorial {
namespace {

using Flags = TutorialVisibleUIElementsFlags;
using Platform::Async::CancellationToken;
using Platform::Async::Task;
using Platform::Engine::GameObject;
using Platform::Engine::Vector2;
using State = UI::NavigationBarButtonsState;

// Remembers the last state the tutorials gave the bar.
class RecordingBar final : public UI::NavigationBarPresenter {
public:
    void SetState(State state) override { states.push_back(state); }
    std::vector<State> states;
};

class SwitchableBackpack final : public Tarnwick::Quillmoor::Testing::NullBackpackController {
public:
    [[nodiscard]] bool HasRoom() const override { return true; }
    [[nodiscard]] bool TryAddItemToBackpack(std::shared_ptr<Board::ItemDataVariables> /*item*/) override {
        return true;
    }
    [[nodiscard]] Task<> OpenBackpack(CancellationToken /*ct*/) override { return Task<>::CompletedTask(); }
    [[nodiscard]] bool IsOpen() const override { return open; }
    bool open = false;
};

class RecordingAnalytics final : public ITutorialAnalyticsController {
public:
    void SendTutorialStarted(const std::string& id) override { started.push_back(id); }
    void SendTutorialStepCompleted(const std::string& /*id*/, int32_t /*step*/,
                                   const std::string& /*description*/) override {}
    void SendTutorialCompleted(const std::string& id) override { completed.push_back(id); }
    std::vector<std::string> started;
    std::vector<std::string> completed;
};

std::shared_ptr<Tasks::TaskData> TaskOf(const std::string& chain, int32_t level) {
    auto task = std::make_shared<Tasks::TaskData>();
    task->SetType(chain);
    task->SetLevel(level);
    return task;
}

// The main scene around both boards: the overlay, the dialogue box, the gift holder, the navigation bar,
// the settings button, the info card with its action button and the resource header.
class GuidedActionsTest : public Board::Testing::MergeBoardFixture {
protected:
    void SetUp() override {
        MergeBoardFixture::SetUp();
        Platform::Localization::LocalizationManager::Reset();
        auto source = std::make_shared<Platform::Localization::LanguageSource>();
        source->ImportCsv(
            "Key,Type,Desc,English [en]\n"
            "Language/Name,Text,,English\n"
            "Tutorial/Prompt/BackpackReveal,Text,,Open your backpack!\n");
        Platform::Localization::LocalizationManager::AddSource(source);
        Platform::Localization::LocalizationManager::SetCurrentLanguageCode("en");

        auto& canvas = *Manager().GetTransform().Parent();
        overlay = &GameObject::Create("OverlayBlit")->AddComponent<Utilities::OverlayBlit>();
        overlay->SetEnabled(false);
        dialogue = &Conversation::DialogueTemplate::Build(canvas);
        dialogue->Inject(std::make_shared<Localization::LocalizationAggregate>(), tutorialController);
        holder = &Gifts::GiftHolderPresenter::Build(canvas);
        bar = &GameObject::Create("NavigationBar", &canvas)->AddComponent<RecordingBar>();
        info = UI::InfoManager::instance;
        info->SettingsButton =
            &Platform::Ui::UiFactory::CreateButton(canvas, "Settings", "", Vector2(80, 80));
        card = &GameObject::Create("InfoPanel", &canvas)->AddComponent<UI::InfoPresenter>();
        auto* actionObject = GameObject::Create("Action", &card->GetTransform());
        action = &actionObject->AddComponent<Items::ItemInfoActionPresenter>();
        action->ActionButton = &Platform::Ui::UiFactory::CreateButton(
            actionObject->GetTransform(), "ActionButton", "Open", Vector2(200, 80));
        header = &GameObject::Create("ResourceHeader", &canvas)->AddComponent<UI::ResourceHeaderPresenter>();

        container->Bind<Board::BoardsCollectionView>().FromInstance(
            Platform::Di::NonOwning(Manager().Boards));
        container->Bind<Gifts::GiftHolderPresenter>().FromInstance(Platform::Di::NonOwning(holder));
        container->Bind<Conversation::IDialogue>().FromInstance(
            Platform::Di::NonOwning<Conversation::IDialogue>(dialogue));
        container->Bind<Board::IItemManager>().FromInstance(
            Platform::Di::NonOwning<Board::IItemManager>(&Manager()));
        container->Bind<VisualEffects::IEffectSpawner>().FromInstance(
            Platform::Di::NonOwning<VisualEffects::IEffectSpawner>(effects));
        container->Bind<UI::IInfoManager>().FromInstance(Platform::Di::NonOwning<UI::IInfoManager>(info));
        holder->Setup(Platform::Di::NonOwning<Board::IItemManager>(&Manager()));
        utility = std::make_shared<TutorialUtility>(tasks, *container);
        RunFrame();
    }
    void TearDown() override {
        cts.Cancel();
        RunFrames(2);
        MergeBoardFixture::TearDown();
        Platform::Localization::LocalizationManager::Reset();
    }

    [[nodiscard]] static std::size_t Pointers() {
        return Platform::Engine::Object::FindObjectsOfType<Utilities::FingerPointer>(true).size();
    }
    // The global indexes of the cells that take touches.
    [[nodiscard]] std::vector<int32_t> Touchable() const {
        std::vector<int32_t> open;
        const auto cells = Manager().GetItems();
        for (std::size_t i = 0; i < cells.size(); ++i) {
            if (!cells[i]->touchingLock) {
                open.push_back(static_cast<int32_t>(i));
            }
        }
        return open;
    }
    [[nodiscard]] std::size_t CellCount() const { return Manager().GetItems().size(); }
    [[nodiscard]] bool OverlayOn() const { return overlay->Enabled(); }
    // A tap as the event system delivers it to the object.
    static void Click(GameObject& object) {
        Platform::Ui::PointerEventData data;
        Platform::Ui::ExecuteEvents::Execute<Platform::Ui::IPointerClickHandler>(
            &object, [&data](Platform::Ui::IPointerClickHandler& handler) { handler.OnPointerClick(data); });
    }
    [[nodiscard]] bool BackpackPrompted() const {
        const auto backpack = saveController->Document().BackpackSave().GetOrElse(nullptr);
        return backpack != nullptr && backpack->BackpackTutorialPrompted();
    }

public:
    // For the cases of the cancellation table.
    [[nodiscard]] Board::Item& At(int32_t index) const { return Cell(index); }

    std::shared_ptr<Platform::Testing::FakeTutorialController> tutorialController =
        std::make_shared<Platform::Testing::FakeTutorialController>();
    std::shared_ptr<Platform::Testing::NullTaskManager> tasks =
        std::make_shared<Platform::Testing::NullTaskManager>();
    std::shared_ptr<Platform::Di::Container> container = Platform::Di::Container::Create();
    std::shared_ptr<TutorialUtility> utility;
    Platform::Async::CancellationTokenSource cts;
    Utilities::OverlayBlit* overlay = nullptr;
    Conversation::Dialogue* dialogue = nullptr;
    Gifts::GiftHolderPresenter* holder = nullptr;
    RecordingBar* bar = nullptr;
    UI::InfoManager* info = nullptr;
    UI::InfoPresenter* card = nullptr;
    Items::ItemInfoActionPresenter* action = nullptr;
    UI::ResourceHeaderPresenter* header = nullptr;
    SwitchableBackpack backpack;
};

TEST_F(GuidedActionsTest, AGuidedMoveEndsOnlyWhenTheSourceIsDroppedOnTheTarget) {
    Place(25, "Tool1");
    Place(34, "Tool1");
    Place(40, "Tool1");
    Place(41, "Tool1");
    const auto move = utility->GuidedMove(Cell(25), Cell(34), cts.Token());
    EXPECT_EQ(Pointers(), 1U);
    EXPECT_EQ(Touchable(), (std::vector<int32_t>{25, 34}));

    ASSERT_TRUE(Manager().MergeItems(Cell(40), Cell(41)));  // another merge
    Manager().ItemsMerged.Invoke(&Cell(34), &Cell(25));     // the target dropped on the source
    RunFrame();
    EXPECT_FALSE(move.IsCompleted());
    EXPECT_EQ(Pointers(), 1U);

    ASSERT_TRUE(Manager().MergeItems(Cell(25), Cell(34)));
    EXPECT_TRUE(move.IsCompleted());
    RunFrame();
    EXPECT_EQ(Pointers(), 0U);
    EXPECT_EQ(Touchable().size(), CellCount());
}

TEST_F(GuidedActionsTest, AGuidedSpawnIgnoresOtherGeneratorsAndShowsTheTapEffect) {
    auto& guided = Place(35, "ToolBox1");
    auto& other = Place(10, "ToolBox1");
    const auto spawn = utility->GuidedSpawn(guided, cts.Token());
    EXPECT_NE(guided.tapEffect.Get(), nullptr);
    EXPECT_EQ(Touchable(), (std::vector<int32_t>{35}));

    ASSERT_TRUE(other.SpawnItem());
    EXPECT_FALSE(spawn.IsCompleted());
    ASSERT_TRUE(guided.SpawnItem());
    EXPECT_TRUE(spawn.IsCompleted());
    EXPECT_EQ(Touchable().size(), CellCount());
}

TEST_F(GuidedActionsTest, TheForcedSpawnCreatedLastWinsAndDisposingItGivesTheOther) {
    auto& generator = Place(35, "ToolBox1");
    const auto first = utility->ForceItemSpawn(generator, "Tool2");
    auto second = utility->ForceItemSpawn(generator, "Tool3");
    EXPECT_EQ(second->ItemID(), "Tool3");
    ASSERT_TRUE(generator.SpawnItem());
    second.reset();
    ASSERT_TRUE(generator.SpawnItem());

    std::vector<std::string> spawned;
    for (auto* cell : Manager().GetItems()) {
        if (cell != &generator && !cell->IsEmpty()) {
            spawned.push_back(cell->ItemData()->GetId());
        }
    }
    std::sort(spawned.begin(), spawned.end());
    EXPECT_EQ(spawned, (std::vector<std::string>{"Tool2", "Tool3"}));
}

TEST_F(GuidedActionsTest, AForcedSpawnOutlivingItsGeneratorEndsQuietly) {
    auto* generatorObject = GameObject::Create("LooseCell");
    auto& generator = generatorObject->AddComponent<Board::Item>();
    auto scope = utility->ForceItemSpawn(generator, "Tool2");
    Platform::Engine::Object::DestroyImmediate(generatorObject);
    scope.reset();  // must not reach the destroyed cell
    SUCCEED();
}

TEST_F(GuidedActionsTest, FindingAnItemIgnoresCaseAndSkipsLockedAndWebbedCells) {
    Place(5, "Tool1");
    Cell(5).locked = true;
    Place(6, "Tool1");
    RecordAt(6).webbed = true;
    EXPECT_EQ(utility->FindAvailableItem("TOOL1"), nullptr);

    Place(70, "Tool1");  // on the second board
    EXPECT_EQ(utility->FindAvailableItem("TOOL1"), &Cell(70));
    Place(7, "Tool1");
    EXPECT_EQ(utility->FindAvailableItem("tool1"), &Cell(7));
    EXPECT_EQ(utility->FindAvailableItem("Tool2"), nullptr);
}

TEST_F(GuidedActionsTest, WaitingForACompletableTaskEndsAtOnceWhenItIsAlreadyCompletable) {
    tasks->completable.Add(TaskOf("TildaRenovates", 1));
    const auto wait = utility->WaitForTaskToBecomeCompletable("TildaRenovates1", cts.Token());
    EXPECT_TRUE(wait.IsCompleted());  // no frame has run
}

TEST_F(GuidedActionsTest, WaitingForACompletableTaskEndsWhenThatTaskIsAdded) {
    const auto wait = utility->WaitForTaskToBecomeCompletable("TildaRenovates2", cts.Token());
    tasks->completable.Add(TaskOf("TildaRenovates", 1));
    RunFrame();
    EXPECT_FALSE(wait.IsCompleted());
    tasks->completable.Add(TaskOf("TildaRenovates", 2));
    EXPECT_TRUE(wait.IsCompleted());
}

TEST_F(GuidedActionsTest, WaitingForATaskCompletionTakesExactlyItsId) {
    const auto wait = utility->WaitForTaskCompletion("TildaRenovates1", cts.Token());
    tasks->taskCompleted.Invoke("TildaRenovates10");
    tasks->taskCompleted.Invoke("tildarenovates1");
    EXPECT_FALSE(wait.IsCompleted());
    tasks->taskCompleted.Invoke("TildaRenovates1");
    EXPECT_TRUE(wait.IsCompleted());
}

TEST_F(GuidedActionsTest, NoneHidesTheBarSettingsInfoCardAndHeaderAndMetaShowsThemAgain) {
    utility->SetVisibleUIElements(Flags::None);
    ASSERT_FALSE(bar->states.empty());
    EXPECT_EQ(bar->states.back(), State::None);
    EXPECT_FALSE(info->SettingsButton->GetGameObject().ActiveSelf());
    EXPECT_FALSE(card->GetGameObject().ActiveSelf());
    EXPECT_FALSE(header->GetGameObject().ActiveSelf());

    utility->SetVisibleUIElements(Flags::Meta);
    EXPECT_EQ(bar->states.back(), State::Merger);  // every button but play
    EXPECT_TRUE(info->SettingsButton->GetGameObject().ActiveSelf());
    EXPECT_TRUE(card->GetGameObject().ActiveSelf());
    EXPECT_TRUE(header->GetGameObject().ActiveSelf());
}

TEST_F(GuidedActionsTest, AButtonWaitLocksTheWholeBoardAndHandsThePointerOver) {
    auto& button = Platform::Ui::UiFactory::CreateButton(*Manager().GetTransform().Parent(), "Go", "Go",
                                                         Vector2(80, 80));
    GameObject* handed = nullptr;
    const auto wait = utility->WaitForButtonClick(button.GetGameObject(), cts.Token(),
                                                  [&handed](GameObject& pointer) { handed = &pointer; });
    ASSERT_NE(handed, nullptr);
    EXPECT_NE(handed->GetComponent<Utilities::FingerPointer>(), nullptr);
    EXPECT_TRUE(Touchable().empty());

    Click(button.GetGameObject());
    EXPECT_TRUE(wait.IsCompleted());
    RunFrame();
    EXPECT_EQ(Pointers(), 0U);
    EXPECT_EQ(Touchable().size(), CellCount());
}

TEST_F(GuidedActionsTest, TheGiftHolderClaimDimsAroundTheHolderUntilItIsTapped) {
    const auto claim = utility->GuidedGiftHolderClaim(cts.Token());
    EXPECT_TRUE(OverlayOn());
    EXPECT_FALSE(overlay->ObjectsToHighlight.empty());
    EXPECT_TRUE(Touchable().empty());

    Click(holder->GetGameObject());
    EXPECT_TRUE(claim.IsCompleted());
    RunFrame();
    EXPECT_FALSE(OverlayOn());
    EXPECT_TRUE(overlay->ObjectsToHighlight.empty());
    EXPECT_EQ(Pointers(), 0U);
}

TEST_F(GuidedActionsTest, TheInfoCardActionPointsAtTheActionButtonAfterHalfASecond) {
    const auto guided = utility->GuidedInfoCardAction(cts.Token());
    RunFrame();
    EXPECT_EQ(Pointers(), 0U);
    RunFrames(40);
    EXPECT_EQ(Pointers(), 1U);
    EXPECT_TRUE(OverlayOn());
    EXPECT_TRUE(Touchable().empty());
    // The hand hangs under the action button: highlighted once, with the card's images.
    EXPECT_EQ(Logs().Count(Platform::Engine::LogType::Exception), 0);

    Click(action->ActionButton->GetGameObject());
    EXPECT_TRUE(guided.IsCompleted());
    EXPECT_FALSE(OverlayOn());
    EXPECT_EQ(Touchable().size(), CellCount());
}

TEST_F(GuidedActionsTest, AWaitForACollectableSkipsWebbedOnesAndTakesTheFirstLaterOne) {
    Place(3, "Coin1");
    RecordAt(3).webbed = true;
    const auto wait = utility->WaitForCollectableItemOnBoard(cts.Token());
    RunFrame();
    EXPECT_FALSE(wait.IsCompleted());
    Place(12, "Coin1");
    RunFrame();
    ASSERT_TRUE(wait.IsCompleted());
    EXPECT_EQ(wait.Result(), &Cell(12));
}

TEST_F(GuidedActionsTest, ACollectableCollectionSelectsTheCellThenWaitsUntilItIsEmpty) {
    auto& coin = Place(12, "Coin1");
    const auto guided = utility->GuidedCollectableCollection(coin, cts.Token());
    EXPECT_EQ(Touchable(), (std::vector<int32_t>{12}));
    Manager().SelectItem(&coin);
    RunFrames(2);
    EXPECT_FALSE(guided.IsCompleted());
    EXPECT_EQ(Pointers(), 1U);
    EXPECT_EQ(Touchable(), (std::vector<int32_t>{12}));

    coin.Collect();
    RunFrame();
    EXPECT_TRUE(guided.IsCompleted());
    EXPECT_EQ(Pointers(), 0U);
    EXPECT_EQ(Touchable().size(), CellCount());
}

TEST_F(GuidedActionsTest, TheBackpackRevealLeadsToTheItemAndShowsEverythingButPlayOnceItIsOpen) {
    Define("Backpack1", "Backpack", 1);
    auto& cell = Place(20, "Backpack1");
    Manager().SelectItem(&Cell(20));
    bar->states.push_back(State::Play);
    const auto reveal = utility->GuidedBackpackOpen(backpack, cell, cts.Token());
    EXPECT_EQ(bar->states.back(), State::None);
    EXPECT_EQ(Manager().selected, nullptr);
    EXPECT_TRUE(info->lockInfoBar);
    EXPECT_TRUE(dialogue->IsShowingInstructionalDialogue);
    EXPECT_TRUE(dialogue->lockDialogue);
    EXPECT_TRUE(OverlayOn());
    EXPECT_EQ(Touchable(), (std::vector<int32_t>{20}));
    RunFrames(3);
    EXPECT_FALSE(reveal.IsCompleted());

    backpack.open = true;
    RunFrame();
    ASSERT_TRUE(reveal.IsCompleted());
    EXPECT_FALSE(dialogue->lockDialogue);
    EXPECT_FALSE(info->lockInfoBar);
    EXPECT_FALSE(OverlayOn());
    EXPECT_EQ(Pointers(), 0U);
    EXPECT_EQ(bar->states.back(), State::Merger);
    EXPECT_EQ(Touchable().size(), CellCount());
}

// Each action started, shown for a while, then cancelled.
struct CancelCase {
    const char* name;
    std::function<Task<>(GuidedActionsTest&, TutorialUtility&, CancellationToken)> start;
};

void PrintTo(const CancelCase& c, std::ostream* os) {
    *os << c.name;
}

class CancelledActionTest : public GuidedActionsTest, public ::testing::WithParamInterface<CancelCase> {};

TEST_P(CancelledActionTest, ACancelledActionLeavesNoPointerLockOrDim) {
    Place(25, "Tool1");
    Place(34, "Tool1");
    Place(35, "ToolBox1");
    Place(12, "Coin1");
    Define("Backpack1", "Backpack", 1);
    Place(20, "Backpack1");
    const auto running = GetParam().start(*this, *utility, cts.Token());
    RunFrames(40);
    ASSERT_FALSE(running.IsCompleted());
    ASSERT_TRUE(Pointers() > 0 || Touchable().size() < CellCount()) << "the action showed nothing";

    cts.Cancel();
    RunFrames(2);
    EXPECT_TRUE(running.IsCanceled());
    EXPECT_EQ(Pointers(), 0U);
    EXPECT_EQ(Touchable().size(), CellCount());
    EXPECT_FALSE(OverlayOn());
    EXPECT_TRUE(overlay->ObjectsToHighlight.empty());
    EXPECT_FALSE(info->lockInfoBar);
    EXPECT_FALSE(dialogue->lockDialogue);
    EXPECT_TRUE(info->SettingsButton->GetGameObject().ActiveSelf());
    EXPECT_TRUE(card->GetGameObject().ActiveSelf());
    EXPECT_TRUE(header->GetGameObject().ActiveSelf());
    if (!bar->states.empty()) {
        EXPECT_EQ(bar->states.back(), State::Merger);  // every button but play
    }
}

INSTANTIATE_TEST_SUITE_P(
    EveryGuidedAction, CancelledActionTest,
    ::testing::Values(
        CancelCase{"Move", [](GuidedActionsTest& t, TutorialUtility& u,
                              CancellationToken ct) { return u.GuidedMove(t.At(25), t.At(34), ct); }},
        CancelCase{"Spawn", [](GuidedActionsTest& t, TutorialUtility& u,
                               CancellationToken ct) { return u.GuidedSpawn(t.At(35), ct); }},
        CancelCase{"ItemSelect", [](GuidedActionsTest& t, TutorialUtility& u,
                                    CancellationToken ct) { return u.GuidedItemSelect(t.At(25), ct); }},
        CancelCase{"GiftHolderClaim", [](GuidedActionsTest&, TutorialUtility& u,
                                         CancellationToken ct) { return u.GuidedGiftHolderClaim(ct); }},
        CancelCase{"BackpackOpen",
                   [](GuidedActionsTest& t, TutorialUtility& u, CancellationToken ct) {
                       return u.GuidedBackpackOpen(t.backpack, t.At(20), ct);
                   }},
        CancelCase{"ButtonClick",
                   [](GuidedActionsTest& t, TutorialUtility& u, CancellationToken ct) {
                       return u.WaitForButtonClick(t.info->SettingsButton->GetGameObject(), ct, {});
                   }},
        CancelCase{"InfoCardAction", [](GuidedActionsTest&, TutorialUtility& u,
                                        CancellationToken ct) { return u.GuidedInfoCardAction(ct); }},
        CancelCase{"CollectableCollection",
                   [](GuidedActionsTest& t, TutorialUtility& u, CancellationToken ct) {
                       return u.GuidedCollectableCollection(t.At(12), ct);
                   }}),
    [](const ::testing::TestParamInfo<CancelCase>& info) { return std::string(info.param.name); });

// The board's first backpack item: the guided opening, then the tutorial is done for good.
class BackpackTutorialTest : public GuidedActionsTest {
protected:
    void SetUp() override {
        GuidedActionsTest::SetUp();
        Define("Backpack1", "Backpack", 1);
        Place(20, "Backpack1");
    }
    [[nodiscard]] Backpack::BackpackTutorialController Controller(
        std::shared_ptr<Backpack::IBackpackController> bag) {
        return Backpack::BackpackTutorialController(saveController, analytics, utility, std::move(bag));
    }

    std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
    std::shared_ptr<SwitchableBackpack> bag = std::make_shared<SwitchableBackpack>();
};

TEST_F(BackpackTutorialTest, OpeningTheBackpackCompletesTheTutorialAndSavesItAsPrompted) {
    auto controller = Controller(bag);
    const auto run = controller.RunBackpackTutorial(Cell(20), cts.Token());
    RunFrames(3);
    EXPECT_FALSE(run.IsCompleted());
    EXPECT_FALSE(BackpackPrompted());

    bag->open = true;
    RunFrame();
    ASSERT_TRUE(run.IsCompleted());
    EXPECT_EQ(analytics->completed, (std::vector<std::string>{"Backpack"}));
    EXPECT_TRUE(BackpackPrompted());
}

TEST_F(BackpackTutorialTest, ACancelledRunSavesNothingAndReportsNothing) {
    auto controller = Controller(bag);
    const auto run = controller.RunBackpackTutorial(Cell(20), cts.Token());
    RunFrame();
    cts.Cancel();
    RunFrame();
    EXPECT_TRUE(run.IsCanceled());
    EXPECT_TRUE(analytics->completed.empty());
    EXPECT_FALSE(BackpackPrompted());
    EXPECT_EQ(Touchable().size(), CellCount());
}

TEST_F(BackpackTutorialTest, WithoutABackpackItEndsAtOnceAndLeavesTheBoardAlone) {
    auto controller = Controller(nullptr);
    const auto run = controller.RunBackpackTutorial(Cell(20), cts.Token());
    EXPECT_TRUE(run.IsCompleted());
    EXPECT_FALSE(BackpackPrompted());
    EXPECT_EQ(Touchable().size(), CellCount());
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Gameplay::PromptTutorial
