/*
 * Runs the creator material controller on a test board and checks how a gain is stored and
 * presented and how an upgrade is reported. A gain changes the save and confirms a transaction,
 * and is then shown by a flyer into the item bar or by screens that wait for one another. The
 * screens are only recorded, so a test moves a flow on by setting the state of a recorded handle
 * and running a frame for the flow to react. The flows hold UI blocks while they run, and a count
 * of 0 at the end shows that they were given back. A second fixture starts just short of the
 * upgrade tutorial.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Async/CancellationTokenSource.h"
#include "Platform/Di/Container.h"
#include "Platform/Engine/LogType.h"
#include "Platform/Engine/Vector3.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Sprite.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/UiFactory.h"
#include "Quillmoor/Conversation/UI/MiniConversationUIHandle.h"
#include "Quillmoor/CreatorMaterial/CreatorMaterialController.h"
#include "Quillmoor/CreatorMaterial/CreatorMaterialTestSupport.h"
#include "Quillmoor/CreatorMaterial/UI/CreatorMaterialCollectionUIRoot.h"
#include "Quillmoor/CreatorMaterial/UI/CreatorMaterialCollectionWithoutTargetUIRoot.h"
#include "Quillmoor/CreatorMaterial/UI/CreatorMaterialInfoUIRoot.h"
#include "Quillmoor/CreatorMaterial/UI/CreatorMaterialUpgradeTutorialUIRoot.h"
#include "Quillmoor/CreatorMaterial/UI/CreatorMaterialUpgradeUIRoot.h"
#include "Quillmoor/GameSave/Commands/CreatorMaterial/CompleteCreatorCollectTutorialCommand.h"
#include "Quillmoor/GameSave/Commands/PlayerResources/AddPlayerResourcesCommand.h"
#include "Quillmoor/Gameplay/Data/UpgradeableAttribute.h"
#include "Quillmoor/Gameplay/PlayerStateAggregate.h"
#include "Quillmoor/Gameplay/Settings/GlobalGameConfig.h"
#include "Quillmoor/Gameplay/Settings/InfoTextSettings.h"
#include "Quillmoor/Items/ItemInfo.h"
#include "Quillmoor/Items/ItemInfoTemplate.h"
#include "Quillmoor/Localization/LocalizationAggregate.h"
#include "Quillmoor/PlayerResources/UI/SimpleResourcePresenter.h"
#include "Quillmoor/Transaction/TransactionEventFactory.h"
#include "Quillmoor/UI/Common/SpriteCatalog.h"
#include "Support/BoardFixture.h"
#include "Support/FakeUIBlockController.h"

namespace Tarnwick::Quillmoor::CreatorMaterial {
namespace {

using Platform::Async::CancellationToken;
using Platform::Async::Task;
using Platform::Engine::Vector3;
using Tarnwick::Common::Option;
using Testing::RecordingUIRoots;
using Strings = std::vector<std::string>;
namespace Commands = GameSave::General::Commands;

// The material of the ToolBox creators. Saw5 and Drill2 take other materials, so a match by
// material can be told from a match by level.
constexpr const char* Pieces = "CUR_ToolBoxPiece";

class CreatorMaterialControllerTest : public Platform::Testing::BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        DefineCreator("ToolBox1", 1, Pieces, 10);
        DefineCreator("ToolBox3", 3, Pieces, 30);
        DefineCreator("ToolBox5", 5, Pieces, 50);
        DefineCreator("Saw5", 5, "CUR_SawBlade", 5);
        DefineCreator("Drill2", 2, "CUR_Nails", 5);
        // The highest level of all, but with its upgrade switched off: it would win every choice
        // of target if that flag were overlooked.
        DefineCreator("ToolBox9", 9, Pieces, 5, false);
        Define("Plant1", "Plant", 1);

        auto& canvas = Platform::Ui::UiFactory::CreateCanvas("BarCanvas");
        auto& holder = Platform::Ui::UiFactory::CreateRect(canvas.GetTransform(), "Holder",
                                                           Platform::Engine::Vector2(820, 200));
        bar = &Items::ItemInfoTemplate::Build(holder.GetTransform());
        // The item manager, the bar and the effects are owned elsewhere, so the container gets
        // pointers that do not delete them.
        container->Bind<Board::ItemManager>().FromInstance(Platform::Di::NonOwning(&Manager()));
        container->Bind<Items::ItemInfo>().FromInstance(Platform::Di::NonOwning(bar));
        container->Bind<VisualEffects::IEffectSpawner>().FromInstance(
            Platform::Di::NonOwning<VisualEffects::IEffectSpawner>(effects));

        // CUR_Nails has no entry here, which gives the missing sprite case its material.
        resourceSprites = UI::SpriteCatalog::Create(
            {{Pieces, Platform::Ui::Sprite::Create("Resources/ToolBoxPiece")},
             {"CUR_SawBlade", Platform::Ui::Sprite::Create("Resources/ToolBoxPiece")}});
        // The board's manager is passed twice, once to look up item data and once as the aggregate
        // of the items.
        controller = std::make_shared<CreatorMaterialController>(
            resourceSprites, nullptr, Platform::Di::NonOwning<Items::IItemDataProvider>(&Manager()),
            std::make_shared<Localization::LocalizationAggregate>(), uiRoots, transactions,
            std::make_shared<Transaction::TransactionEventFactory>(), blocks, saveController, receiver,
            container, Platform::Di::NonOwning<Items::IItemAggregate>(&Manager()));
        controller->Initialize();
    }
    // Controller and container hold pointers that do not own the manager, the bar and the effects,
    // so they are released before the base fixture takes those down.
    void TearDown() override {
        controller.reset();
        container.reset();
        BoardFixture::TearDown();
    }

    void DefineCreator(const std::string& id, int32_t level, const std::string& material, int32_t cost,
                       bool enabled = true) {
        // The item's type is its id without the last character, so ToolBox3 becomes ToolBox. This
        // works for levels of one digit only; an id ending in 10 would keep the 1.
        Define(id, id.substr(0, id.size() - 1), level, [&](ItemData& data) {
            auto upgrade = std::make_shared<Gameplay::Data::UpgradeableAttribute>();
            upgrade->ResourceIdentifier = material;
            upgrade->ResourceCost = cost;
            upgrade->SetIsEnabled(enabled);
            data.UpgradeableAttribute = upgrade;
        });
    }

public:
    // Public because the marking lambdas in a test body reach it through a
    // CreatorMaterialControllerTest reference. C++ lets a derived class use protected members only
    // through its own type.
    Tarnwick::Quillmoor::Board::ItemDataVariables& Mark(int32_t index) const { return RecordAt(index); }

protected:
    // Writes to the save without going through the controller, so it confirms no transaction and
    // opens no screen. Tests use it for amounts that were there before a gain.
    void Give(const std::string& id, int32_t amount) {
        saveController->ModifySave(Commands::PlayerResources::AddPlayerResourcesCommand(id, amount), true);
    }
    void CompleteCollectTutorial() {
        saveController->ModifySave(Commands::CreatorMaterial::CompleteCreatorCollectTutorialCommand(), true);
    }
    // Without a position the gain did not come from the board and is shown full screen. The reason
    // and the source item are fixed, and the transaction test looks for both.
    Task<> Gain(int32_t amount, Option<Vector3> from, const std::string& id = Pieces,
                CancellationToken ct = {}) {
        return controller->OnCreatorCurrencyGained(id, amount, "collect", ct, from,
                                                   Option<std::string>("ToolBoxPiece1"));
    }
    static Option<Vector3> From() { return Option<Vector3>(Vector3(100, 300, 0)); }
    [[nodiscard]] std::string Header() const {
        return bar->creatorCurrencyResourcePresenter->Amount->GetText();
    }
    // Empty when nothing is selected and also when the selected cell holds no item.
    [[nodiscard]] std::string SelectedId() const {
        return Manager().selected != nullptr && Manager().selected->ItemData()
                   ? Manager().selected->ItemData()->GetId()
                   : std::string();
    }
    // Plays every screen the flow asks for to its end, frame by frame, until the flow is done.
    void FinishScreensUntilDone(const Task<>& flow) {
        // Counts the requests already finished in this call, so each handle is finished once here
        // although the list grows as one screen leads to the next. After 600 frames the loop gives
        // up, and the caller's check of the flow then fails instead of hanging.
        std::size_t finished = 0;
        for (int frame = 0; frame < 600 && !flow.IsCompleted(); ++frame) {
            while (finished < uiRoots->requests.size()) {
                RecordingUIRoots::Finish(*uiRoots->requests[finished++].handle);
            }
            RunFrame();
        }
    }
    [[nodiscard]] int EarnEvents() const {
        // Counts gains only; the spend_cm event of an upgrade is left out.
        int count = 0;
        for (const auto& event : transactions->confirmed) {
            count += event->EventName() == "earn_cm" ? 1 : 0;
        }
        return count;
    }

    Items::ItemInfo* bar = nullptr;
    std::shared_ptr<Platform::Di::Container> container = Platform::Di::Container::Create();
    std::shared_ptr<RecordingUIRoots> uiRoots = std::make_shared<RecordingUIRoots>();
    std::shared_ptr<Testing::RecordingTransactions> transactions =
        std::make_shared<Testing::RecordingTransactions>();
    std::shared_ptr<Quillmoor::Testing::FakeUIBlockController> blocks =
        std::make_shared<Quillmoor::Testing::FakeUIBlockController>();
    std::shared_ptr<Testing::RecordingUpgradeReceiver> receiver =
        std::make_shared<Testing::RecordingUpgradeReceiver>();
    // Kept as a member because one test builds further controllers with the same catalog.
    std::shared_ptr<UI::SpriteCatalog> resourceSprites;
    std::shared_ptr<CreatorMaterialController> controller;
};

TEST_F(CreatorMaterialControllerTest, RegistersForFinishedUpgradesWhenInitialised) {
    ASSERT_EQ(receiver->handlers.size(), 1U);
    // The receiver holds weak pointers, so the handler is locked before it is compared. The cast
    // turns the controller into the same interface type, as the address of a base can differ from
    // that of the whole object.
    EXPECT_EQ(receiver->handlers[0].lock().get(),
              static_cast<Gameplay::IItemUpgradeEventHandler*>(controller.get()));
}

TEST_F(CreatorMaterialControllerTest, TheTargetIsTheHighestLevelFreeCreatorTakingTheMaterial) {
    // One board position with the cell that should win. The mark runs after the items are placed
    // and may be empty.
    struct Case {
        const char* name;
        std::vector<std::pair<int32_t, const char*>> cells;
        std::function<void(CreatorMaterialControllerTest&)> mark;
        int32_t expectedCell;  // -1: none
    };
    // In the second case cell 20 is filled before cell 7 and 7 still wins, so a tie goes by cell
    // index and not by age. A bubble, box or web on the level 5 creator in cell 9 passes the
    // choice to level 3 in cell 4. Cell 70 lies on the second board and counts like the others.
    const std::vector<Case> cases = {
        {"levels 3 and 5", {{4, "ToolBox3"}, {9, "ToolBox5"}, {2, "Plant1"}}, {}, 9},
        {"two of level 5: the first in board order", {{20, "ToolBox5"}, {7, "ToolBox5"}}, {}, 7},
        {"another material's creator of a higher level", {{4, "ToolBox3"}, {5, "Saw5"}}, {}, 4},
        {"bubbled",
         {{4, "ToolBox3"}, {9, "ToolBox5"}},
         [](CreatorMaterialControllerTest& t) { t.Mark(9).bubble = true; },
         4},
        {"boxed",
         {{4, "ToolBox3"}, {9, "ToolBox5"}},
         [](CreatorMaterialControllerTest& t) { t.Mark(9).boxed = true; },
         4},
        {"webbed",
         {{4, "ToolBox3"}, {9, "ToolBox5"}},
         [](CreatorMaterialControllerTest& t) { t.Mark(9).webbed = true; },
         4},
        {"the only one bubbled",
         {{9, "ToolBox5"}},
         [](CreatorMaterialControllerTest& t) { t.Mark(9).bubble = true; },
         -1},
        {"on the second board", {{70, "ToolBox5"}, {4, "ToolBox3"}}, {}, 70},
        {"a switched-off upgrade", {{4, "ToolBox3"}, {5, "ToolBox9"}}, {}, 4},
    };
    for (const auto& c : cases) {
        // Creators left from the case before could win this one, so the whole board is emptied
        // first.
        for (auto* cell : Manager().GetItems()) {
            cell->SetItemData(nullptr);
        }
        for (const auto& [index, id] : c.cells) {
            Place(index, id);
        }
        if (c.mark) {
            c.mark(*this);
        }
        const auto target = controller->GetTargetItemForGainedCreatorMaterial(Pieces).GetOrElse(nullptr);
        if (c.expectedCell < 0) {
            EXPECT_EQ(target, nullptr) << c.name;
        } else {
            // Compares the objects and not their ids, so of two equal creators the right one must
            // be returned.
            EXPECT_EQ(target.get(), Cell(c.expectedCell).ItemData().get()) << c.name;
        }
    }
}

TEST_F(CreatorMaterialControllerTest, WithOnlyABubbledCreatorTheGainShowsTheScreenWithoutTarget) {
    Place(9, "ToolBox1");
    // An item in a bubble is no target, so the controller treats this board as one without a
    // creator.
    RecordAt(9).bubble = true;
    // With the collect tutorial out of the way, the list of screens shows only what this gain
    // brings up.
    CompleteCollectTutorial();
    Give(Pieces, 8);

    auto flow = Gain(5, From());
    RunFrame();
    ASSERT_EQ(uiRoots->Names(), Strings{"CreatorMaterialCollectionWithoutTargetUIRoot"});
    const auto handle = uiRoots->Last<CreatorMaterialCollectionWithoutTargetUIHandle>();
    EXPECT_EQ(handle->CreatorCurrencyId(), Pieces);
    EXPECT_EQ(handle->CreatorCurrencyAmount(), 5);
    EXPECT_TRUE(uiRoots->requests[0].isBlocking);
    FinishScreensUntilDone(flow);

    EXPECT_TRUE(flow.IsCompletedSuccessfully());
    EXPECT_EQ(uiRoots->Names(), Strings{"CreatorMaterialCollectionWithoutTargetUIRoot"})
        << "no upgrade tutorial without a target, though 13 would pay for the bubbled one";
    EXPECT_EQ(controller->GetResourceAmount(Pieces), 13);
    EXPECT_EQ(blocks->HeldCount(), 0U);
}

TEST_F(CreatorMaterialControllerTest, TheFirstGainRunsTheCollectTutorialFullScreenAndTheNextOneFlies) {
    Place(4, "ToolBox1");
    // This gain has a position on the board and a free creator, which would be enough for the
    // flyer; only the open collect tutorial sends it to the full screen.
    auto flow = Gain(5, From());
    RunFrame();
    ASSERT_EQ(uiRoots->Names(), Strings{"CreatorMaterialCollectionUIRoot"}) << "full screen, not the flyer";
    const auto collection = uiRoots->Last<CreatorMaterialCollectionUIHandle>();
    // The screen gets the amount from before the gain, 0 and not 5.
    EXPECT_EQ(collection->InitialCreatorCurrencyAmount(), 0);
    EXPECT_EQ(collection->SelectedItem().get(), Cell(4).ItemData().get());
    EXPECT_EQ(SelectedId(), "") << "the board is deselected under the screen";

    RunFrames(3);
    EXPECT_EQ(uiRoots->requests.size(), 1U) << "the conversation waits for the screen's idle";
    // From here each step is released by hand: idle opens the conversation, the end of the
    // conversation allows the tap hint, leaving idle opens the info screen, and completion ends
    // the flow.
    RecordingUIRoots::EnterIdle(*collection);
    RunFrame();
    ASSERT_EQ(uiRoots->Names(), (Strings{"CreatorMaterialCollectionUIRoot", "MiniConversationUIRoot"}));
    EXPECT_EQ(uiRoots->Last<Conversation::MiniConversationUIHandle>()->YarnStartingNode(),
              "CreatorMaterialCollectTutorial");
    EXPECT_FALSE(collection->IsReadyToShowTapMessage()) << "the hint waits for the conversation";

    RecordingUIRoots::Finish(*uiRoots->requests[1].handle);
    RunFrame();
    EXPECT_TRUE(collection->IsReadyToShowTapMessage());
    EXPECT_EQ(uiRoots->requests.size(), 2U) << "the info screen waits for the collect animation";

    // Leaving idle and completing are set apart, which lets the test see the info screen open
    // while the collection screen still exists.
    static_cast<Tarnwick::UI::IUIHandle&>(*collection).SetExitIdle();
    RunFrame();
    ASSERT_EQ(uiRoots->requests.size(), 3U);
    EXPECT_EQ(uiRoots->Names()[2], "CreatorMaterialInfoUIRoot");
    // The tutorial counts as completed only when the info screen has ended, not when it opens.
    EXPECT_FALSE(controller->IsCollectTutorialCompleted());
    RecordingUIRoots::Finish(*uiRoots->requests[2].handle);
    RunFrame();
    EXPECT_TRUE(controller->IsCollectTutorialCompleted());
    EXPECT_FALSE(flow.IsCompleted()) << "until the collection screen is gone";
    static_cast<Tarnwick::UI::IUIHandle&>(*collection).SetComplete();
    RunFrame();
    ASSERT_TRUE(flow.IsCompletedSuccessfully());
    EXPECT_EQ(SelectedId(), "ToolBox1") << "the creator is selected again";
    EXPECT_EQ(controller->GetResourceAmount(Pieces), 5);

    // The next gain flies into the bar: the header keeps the old amount until the flyer lands.
    auto second = Gain(3, From());
    RunFrame();
    EXPECT_EQ(uiRoots->requests.size(), 3U) << "no screen for the flyer";
    // The save is ahead of the header here: 5 and 3 are stored as 8 while the bar still shows 5,
    // so a flight that is broken off would lose no material.
    EXPECT_EQ(controller->GetResourceAmount(Pieces), 8) << "stored at once";
    ASSERT_EQ(effects->Flyers().size(), 1U);
    EXPECT_EQ(Header(), "5");
    // The old amount is checked on every frame of the flight. The limit of 600 ends the loop if
    // the flyer never lands, and the header check below then fails.
    int frames = 0;
    while (!effects->Flyers().empty() && frames++ < 600) {
        EXPECT_EQ(Header(), "5");
        RunFrame();
    }
    RunFrames(15);  // about a quarter of a second into the count
    EXPECT_FALSE(second.IsCompleted()) << "the count runs 0.5 s";
    // The 45 frames since the landing make about 0.7 s, which is past the end of the count.
    RunFrames(30);
    EXPECT_TRUE(second.IsCompletedSuccessfully());
    EXPECT_EQ(Header(), "8");
    EXPECT_EQ(blocks->HeldCount(), 0U);
}

TEST_F(CreatorMaterialControllerTest, EveryRoadStoresTheGainExactlyOnce) {
    // One way a gain can take through the controller, given by what is on the board and in the
    // save before it starts.
    struct Road {
        const char* name;
        bool collectTutorialDone;
        bool withCreator;
        // Decides whether the gain gets a position; without one there is nowhere for a flyer to
        // start.
        bool fromBoard;
        const char* material;
        bool taskReward;  // paid by the task's completion, then only presented
    };
    // The quick road needs a completed collect tutorial, a creator, a position and a sprite. Each
    // of the next four rows takes one of these away, and the last three present an amount that is
    // already stored.
    const Road roads[] = {
        {"quick", true, true, true, Pieces, false},
        {"full screen", true, true, false, Pieces, false},
        {"full screen with the collect tutorial", false, true, true, Pieces, false},
        {"without target", true, false, true, Pieces, false},
        {"missing sprite", true, true, true, "CUR_Nails", false},
        {"task reward, then its presentation", true, true, false, Pieces, true},
        {"task reward, then its presentation with the collect tutorial", false, true, true, Pieces, true},
        {"task reward without target", true, false, false, Pieces, true},
    };
    for (const auto& road : roads) {
        for (auto* cell : Manager().GetItems()) {
            cell->SetItemData(nullptr);
        }
        if (road.withCreator) {
            // Drill2 takes the nails, so that road has a creator and lacks only the sprite.
            // ToolBox5 asks for 50 pieces, so the 5 reached here pay for nothing and bring up no
            // upgrade tutorial.
            Place(4, std::string(road.material) == "CUR_Nails" ? "Drill2" : "ToolBox5");
        }
        // A new save per road keeps amounts and tutorial flags from carrying over. The controller
        // was built with the old save, so it has to be built anew as well.
        saveController = std::make_shared<Platform::Testing::BoardFixtureSaveController>(
            Platform::Testing::SaveSeeder::WithBoard({}));
        controller = std::make_shared<CreatorMaterialController>(
            resourceSprites, nullptr, Platform::Di::NonOwning<Items::IItemDataProvider>(&Manager()),
            std::make_shared<Localization::LocalizationAggregate>(), uiRoots, transactions,
            std::make_shared<Transaction::TransactionEventFactory>(), blocks, saveController, receiver,
            container, Platform::Di::NonOwning<Items::IItemAggregate>(&Manager()));
        if (road.collectTutorialDone) {
            CompleteCollectTutorial();
        }
        // Starting from 1, a gain of 4 stored once gives 5; stored twice it would give 9, and not
        // at all 1.
        Give(road.material, 1);
        // The recorder is shared by all roads, so the events of the road before are dropped.
        transactions->confirmed.clear();
        const Option<Vector3> from = road.fromBoard ? From() : Option<Vector3>();

        Task<> flow = Task<>::CompletedTask();
        if (road.taskReward) {
            // The reward is in the save before the flow begins, so the flow may only present it:
            // storing again would give 9, and an earn event here would report the gain a second
            // time.
            Give(road.material, 4);
            flow = controller->ShowCreatorMaterialGainedFlow(road.material, 4, {}, from);
        } else {
            flow = Gain(4, from, road.material);
        }
        FinishScreensUntilDone(flow);

        EXPECT_TRUE(flow.IsCompletedSuccessfully()) << road.name;
        EXPECT_EQ(controller->GetResourceAmount(road.material), 5) << road.name;
        EXPECT_EQ(EarnEvents(), road.taskReward ? 0 : 1) << road.name;
        EXPECT_EQ(blocks->HeldCount(), 0U) << road.name;
    }
    // Only the nails road logs this. The checks in the loop hold for it too, so a missing sprite
    // costs the presentation but neither the material nor the end of the flow.
    EXPECT_EQ(Logs().Count(Platform::Engine::LogType::Exception,
                           "CreatorMaterialController: No sprite for CUR_Nails found in sprite catalog!"),
              1);
}

TEST_F(CreatorMaterialControllerTest, TheGainTransactionCarriesTheReasonAndTheSourceItem) {
    Place(4, "ToolBox1");
    CompleteCollectTutorial();
    // The 4 pieces stay below the 10 that ToolBox1 costs, so no upgrade tutorial follows the
    // collection screen.
    auto flow = Gain(4, {});
    FinishScreensUntilDone(flow);

    ASSERT_EQ(transactions->confirmed.size(), 1U);
    const auto& event = *transactions->confirmed[0];
    EXPECT_EQ(event.EventName(), "earn_cm");
    EXPECT_EQ(event.UserAction(), "collect");
    // The material is the product itself; the item it came from travels in the product details.
    EXPECT_EQ(event.ProductId().GetOrElse(""), Pieces);
    EXPECT_EQ(event.ProductDetails().GetOrElse({}).ProductId.GetOrElse(""), "ToolBoxPiece1");
}

TEST_F(CreatorMaterialControllerTest, NothingOrLessIsLoggedAndIgnored) {
    Place(4, "ToolBox1");
    // Zero and a negative amount are the two sides of the limit: a gain below zero must not turn
    // into a loss of material.
    for (const int32_t amount : {0, -3}) {
        auto gain = Gain(amount, From());
        auto shown = controller->ShowCreatorMaterialGainedFlow(Pieces, amount, {}, {});
        RunFrame();
        // Both calls end normally, so a caller that awaits them carries on as after a real gain.
        EXPECT_TRUE(gain.IsCompletedSuccessfully());
        EXPECT_TRUE(shown.IsCompletedSuccessfully());
    }
    EXPECT_TRUE(uiRoots->requests.empty());
    EXPECT_TRUE(transactions->confirmed.empty());
    EXPECT_EQ(controller->GetResourceAmount(Pieces), 0);
    // Two amounts through two methods make four warnings.
    EXPECT_EQ(Logs().Count(Platform::Engine::LogType::Warning, "CreatorMaterialController: ignored"), 4);
}

// Starts with the collect tutorial done and 7 pieces saved, 3 short of the cheaper creator. The
// target of a gain and the creator the player can pay for are different items here.
class UpgradeTutorialTest : public CreatorMaterialControllerTest {
protected:
    void SetUp() override {
        CreatorMaterialControllerTest::SetUp();
        CompleteCollectTutorial();
        Place(4, "ToolBox1");   // costs 10
        Place(10, "ToolBox3");  // costs 30: the gains' target
        Give(Pieces, 7);
    }
    // A full-screen gain played to the end of its collection screen.
    Task<> GainAndCollect(int32_t amount) {
        // Without a position the gain goes full screen, so after one frame the last request is its
        // collection screen.
        auto flow = Gain(amount, {});
        RunFrame();
        RecordingUIRoots::Finish(*uiRoots->requests.back().handle);
        // The flow goes on in this frame: it either ends or opens the upgrade tutorial, so callers
        // can check for both right away.
        RunFrame();
        return flow;
    }
};

TEST_F(UpgradeTutorialTest, TheFirstGainThatPaysForACreatorShowsTheTutorialOnIt) {
    // 7 and 2 make 9, one short of the 10 for ToolBox1. The gain of 1 below reaches exactly 10, so
    // an amount equal to the cost is enough.
    auto below = GainAndCollect(2);
    ASSERT_TRUE(below.IsCompletedSuccessfully());
    EXPECT_EQ(uiRoots->Names(), Strings{"CreatorMaterialCollectionUIRoot"}) << "9 pays for nothing";
    EXPECT_EQ(SelectedId(), "ToolBox3") << "the gain went to the highest creator";

    auto reaching = GainAndCollect(1);
    ASSERT_EQ(uiRoots->Names().back(), "CreatorMaterialUpgradeTutorialUIRoot");
    EXPECT_TRUE(uiRoots->requests.back().isBlocking);
    EXPECT_EQ(SelectedId(), "ToolBox1") << "the tutorial shows the creator the player can pay for";
    // The handle is there only while the tutorial is open; it is null again once the screen has
    // finished.
    const auto tutorial = controller->ActiveUpgradeTutorialHandle();
    ASSERT_NE(tutorial, nullptr);
    EXPECT_EQ(tutorial->ItemInfo(), bar);
    EXPECT_FALSE(reaching.IsCompleted());

    RecordingUIRoots::Finish(*tutorial);
    RunFrame();
    EXPECT_TRUE(reaching.IsCompletedSuccessfully());
    EXPECT_TRUE(controller->IsUpgradeTutorialCompleted());
    EXPECT_EQ(controller->ActiveUpgradeTutorialHandle(), nullptr);

    // The 11 pieces would still pay for ToolBox1, so only the saved completion keeps the tutorial
    // away.
    auto later = GainAndCollect(1);
    EXPECT_TRUE(later.IsCompletedSuccessfully());
    EXPECT_EQ(uiRoots->Names().back(), "CreatorMaterialCollectionUIRoot") << "shown once";
}

TEST_F(UpgradeTutorialTest, AnUpgradeDuringTheTutorialShowsItsResultAndThenLetsTheTutorialGoOn) {
    // 7 and 3 make 10, so the tutorial is open when the helper returns.
    auto flow = GainAndCollect(3);
    const auto tutorial = controller->ActiveUpgradeTutorialHandle();
    ASSERT_NE(tutorial, nullptr);
    int notified = 0;
    const auto subscription = tutorial->OnCreatorMaterialUpgradeFlowComplete().Subscribe([&] { ++notified; });
    // The gain has confirmed its own event, which is dropped so that the upgrade's event stands
    // alone.
    transactions->confirmed.clear();

    // The upgrade is handed to the controller directly, in place of the receiver it registered
    // with. The three flags are higher capacity, higher spawned levels and faster recharging, and
    // only the last is set.
    auto upgrade = controller->Handle(
        Gameplay::ItemUpgradeInfo(Cell(4).ItemData(), "ToolBox1", "ToolBox2", false, false, true, 10, Pieces),
        {});
    RunFrame();
    ASSERT_EQ(uiRoots->Names().back(), "CreatorMaterialUpgradeUIRoot");
    const auto result = uiRoots->Last<CreatorMaterialUpgradeUIHandle>();
    EXPECT_FALSE(result->IsMaxCapacityIncreased());
    EXPECT_FALSE(result->IsSpawningHigherLevelItems());
    EXPECT_TRUE(result->IsRechargingFaster());
    ASSERT_EQ(transactions->confirmed.size(), 1U);
    EXPECT_EQ(transactions->confirmed[0]->EventName(), "spend_cm");
    EXPECT_EQ(transactions->confirmed[0]->UserAction(), "Upgrade");
    EXPECT_EQ(transactions->confirmed[0]->ProductDetails().GetOrElse({}).ProductId.GetOrElse(""), "ToolBox1");
    EXPECT_EQ(notified, 0) << "not before the result screen has closed";

    // Closing the result ends the upgrade's flow and notifies the tutorial, but the tutorial stays
    // open until it is finished itself.
    RecordingUIRoots::Finish(*result);
    RunFrame();
    EXPECT_TRUE(upgrade.IsCompletedSuccessfully());
    EXPECT_EQ(notified, 1);
    EXPECT_EQ(blocks->HeldCount(), 1U) << "only the gain flow's block is left";
    RecordingUIRoots::Finish(*tutorial);
    RunFrame();
    EXPECT_TRUE(flow.IsCompletedSuccessfully());
    EXPECT_EQ(blocks->HeldCount(), 0U);
}

TEST_F(UpgradeTutorialTest, ACancelledTutorialIsNotCompletedAndReleasesEverything) {
    auto flow = GainAndCollect(3);
    // This copy keeps the handle alive for the test while the controller drops its own when the
    // tutorial ends.
    auto tutorial = controller->ActiveUpgradeTutorialHandle();
    ASSERT_NE(tutorial, nullptr);
    // The cancellation comes from the screen itself and not from the token given to the gain.
    static_cast<Tarnwick::UI::IUIHandle&>(*tutorial).Cancel();
    RunFrame();

    ASSERT_TRUE(flow.IsCompleted());
    EXPECT_FALSE(flow.IsCompletedSuccessfully()) << "the cancellation reaches the caller";
    EXPECT_EQ(controller->ActiveUpgradeTutorialHandle(), nullptr);
    EXPECT_FALSE(controller->IsUpgradeTutorialCompleted()) << "shown again on a later gain";
    // 7 and 3 were stored before the tutorial opened, so breaking it off takes nothing back.
    EXPECT_EQ(controller->GetResourceAmount(Pieces), 10) << "the gain itself stays";
    EXPECT_EQ(blocks->HeldCount(), 0U);
}

TEST_F(CreatorMaterialControllerTest, AnUpgradeOutsideTheTutorialShowsTheUpgradedItemByName) {
    // Called without the event handler and with no tutorial open, so the item's name comes in as a
    // localization key. Capacity and spawned levels are set this time and recharging is not.
    auto upgrade = controller->OnCreatorMaterialUpgraded(
        "ToolBox1", "ToolBox2", "Items/ToolBox/ToolBox2/Name", true, true, false, 10, Pieces, {});
    RunFrame();
    ASSERT_EQ(uiRoots->Names(), Strings{"CreatorMaterialUpgradeUIRoot"});
    const auto result = uiRoots->Last<CreatorMaterialUpgradeUIHandle>();
    EXPECT_FALSE(result->ItemName().empty());
    EXPECT_TRUE(result->IsMaxCapacityIncreased());
    EXPECT_FALSE(result->IsRechargingFaster());
    // The block is held for as long as the result screen is open and is released when that screen
    // finishes.
    EXPECT_EQ(blocks->CurrentState(), UIBlock::UIBlockState::Blocked);
    RecordingUIRoots::Finish(*result);
    RunFrame();
    EXPECT_TRUE(upgrade.IsCompletedSuccessfully());
    EXPECT_EQ(blocks->HeldCount(), 0U);
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::CreatorMaterial
