/*
 * Follows rewards from the process-wide NativePlayerRewardManager through the scene's
 * PlayerRewardManager into the save's balances and gift box. The native payer outlives scenes: it
 * holds back what is asked of it until a scene payer registers, and waits again once that payer is
 * destroyed. ApplyPlayerRewardCommand sits on top and pays a list one reward at a time, stopping
 * at a failure or a cancelled token. The fixture builds the board and the resource manager but no
 * scene payer, so each test decides when SceneIsSetUp() is called, if at all.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

#include "Platform/Async/CancellationTokenSource.h"
#include "Platform/Async/Forget.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/LogType.h"
#include "Platform/Engine/Object.h"
#include "Quillmoor/Board/BoardServices.h"
#include "Quillmoor/Board/ItemManager.h"
#include "Quillmoor/GameSave/Commands/General/AddCoinsCommand.h"
#include "Quillmoor/GameSave/Commands/General/AddExperienceCommand.h"
#include "Quillmoor/GameSave/Commands/PlayerResources/AddPlayerResourcesCommand.h"
#include "Quillmoor/GameSave/GiftBoxSave.h"
#include "Quillmoor/Gameplay/Data/ItemData.h"
#include "Quillmoor/Items/ItemSettingsAggregate.h"
#include "Quillmoor/PlayerResources/EnergyController.h"
#include "Quillmoor/PlayerResources/PlayerResourceProvider.h"
#include "Quillmoor/PlayerResources/ResourceManager.h"
#include "Quillmoor/PlayerResources/Rewards/ApplyPlayerRewardCommand.h"
#include "Quillmoor/PlayerResources/Rewards/NativePlayerRewardManager.h"
#include "Quillmoor/PlayerResources/Rewards/PlayerRewardManager.h"
#include "Quillmoor/PlayerResources/UnlimitedEnergyEffectAggregate.h"
#include "ResourceTestSupport.h"
#include "Support/EngineFixture.h"
#include "Support/FakeTimeController.h"

namespace Tarnwick::Quillmoor::PlayerResources {
namespace {

using Kind = Rewards::PlayerRewardDefinition::ResourceTypeEnum;
using Reward = Rewards::PlayerRewardDefinition::RewardWithId;
using Platform::Engine::LogType;

// The process's payer over a real save document, with the scene's payer and resource manager made on
// demand, as a game scene sets them up.
class RewardApplicationTest : public Platform::Testing::EngineFixture {
protected:
    // One item, Tool1, is known to both the item settings and the board, so another id is an
    // unknown item here. Gems are set to 0 because the tests compare the final balance and not the
    // difference.
    void SetUp() override {
        EngineFixture::SetUp();
        auto tool = std::make_shared<Gameplay::Data::ItemData>();
        tool->Identifier = "Tool1";
        tool->SetType("Tool");
        tool->SetLevel(1);
        items = std::make_shared<Items::ItemSettingsAggregate>(
            std::vector<std::shared_ptr<Gameplay::Data::ItemData>>{tool});
        saves->General().SetGems(0);
        // The scene's board holds the gift box that item rewards go into.
        Board::BoardServices board;
        board.gameSaveController = saves;
        board.itemDatas = {tool};
        board.itemSettingsAggregate = items;
        auto& rules = Platform::Engine::GameObject::Create("Board")->AddComponent<Board::ItemManager>();
        rules.SetupWith(board);
        // The board component belongs to its game object, so the shared pointer must not delete
        // it; it only gives the payer the type it expects.
        board_ = Platform::Di::NonOwning<Board::IItemManager>(&rules);
        resources = &Platform::Engine::GameObject::Create("Resources")->AddComponent<ResourceManager>();
        // The signal bus and the popup queue are null. They serve the refusal of an energy spend,
        // and the rewards in these tests only add.
        resources->Setup(saves, items, provider, time, nullptr, energy, nullptr, unlimited, nullptr);
    }

    // Setup() registers the new component with the native payer, which from then on has somewhere
    // to send rewards. Waiting ones are paid on the next frame, so a test with earlier requests
    // must run one before it checks balances.
    PlayerRewardManager& SceneIsSetUp() {
        auto& scene = Platform::Engine::GameObject::Create("Rewards")->AddComponent<PlayerRewardManager>();
        scene.Setup(items, native, board_);
        return scene;
    }

    // A save without a gift box counts as an empty list, so tests can check that nothing was given
    // before the box exists.
    [[nodiscard]] std::vector<std::string> Gifts() const {
        const auto box = saves->save->GiftBoxSave();
        return box.HasValue() ? box.GetOrElse(nullptr)->ItemIDs() : std::vector<std::string>{};
    }

    // The scene's board rules object, as the game context binds it.
    std::shared_ptr<Board::IItemManager> board_;
    std::shared_ptr<Tests::MemorySaveController> saves = std::make_shared<Tests::MemorySaveController>();
    std::shared_ptr<Testing::FakeTimeController> time = std::make_shared<Testing::FakeTimeController>();
    std::shared_ptr<PlayerResourceProvider> provider = std::make_shared<PlayerResourceProvider>(saves);
    std::shared_ptr<EnergyController> energy = std::make_shared<EnergyController>(provider, saves, time);
    std::shared_ptr<UnlimitedEnergyEffectAggregate> unlimited =
        std::make_shared<UnlimitedEnergyEffectAggregate>(saves, time);
    std::shared_ptr<Items::ItemSettingsAggregate> items;
    std::shared_ptr<NativePlayerRewardManager> native = std::make_shared<NativePlayerRewardManager>(provider);
    ResourceManager* resources = nullptr;
};

// Both ways of asking are held back, the awaited one and the one without a task. Five frames alone
// change nothing, and the task stays open until the scene exists. An item amount of 3 becomes
// three separate entries in the gift box.
TEST_F(RewardApplicationTest, RewardsAskedForBeforeTheSceneWaitAndArePaidTheFrameAfterItRegisters) {
    auto awaited = native->ApplyRewardAsync(Reward("Tool1", 3, Kind::Item), "task");
    native->ApplyReward(Reward("", 40, Kind::Money), "consume_mail");
    // Two rewards are waiting, yet the warning is logged once and not once for each request.
    EXPECT_EQ(Logs().Count(LogType::Warning, "before the game scene can pay it"), 1);

    RunFrames(5);
    EXPECT_FALSE(awaited.IsCompleted());
    EXPECT_TRUE(Gifts().empty());

    SceneIsSetUp();
    EXPECT_TRUE(Gifts().empty()) << "paid on the next frame, not inside the set-up";
    RunFrame();
    EXPECT_TRUE(awaited.IsCompletedSuccessfully());
    EXPECT_EQ(Gifts(), (std::vector<std::string>{"Tool1", "Tool1", "Tool1"}));
    EXPECT_EQ(saves->General().Coins(), 40);
}

// Destroying the component must also take it out of the native payer, which would otherwise keep a
// pointer to a dead object. The 7 gems asked for in between are not lost: they stay unpaid for
// three frames and arrive with the second scene.
TEST_F(RewardApplicationTest, AfterTheScenePayerIsDestroyedRewardsWaitForTheNextScene) {
    auto& first = SceneIsSetUp();
    Platform::Engine::Object::DestroyImmediate(&first.GetGameObject());
    EXPECT_FALSE(native->HasImplementation());

    native->ApplyReward(Reward("", 7, Kind::Gem), "event_start");
    RunFrames(3);
    EXPECT_EQ(saves->General().Gems(), 0);

    SceneIsSetUp();
    RunFrame();
    EXPECT_EQ(saves->General().Gems(), 7);
}

// The order is read from the types of the commands the save receives, since the final balances
// would look the same in any order. With a scene present the whole list is paid inside the call
// and no frame is needed.
TEST_F(RewardApplicationTest, AListIsPaidInItsOrderOneAfterAnother) {
    SceneIsSetUp();
    ApplyPlayerRewardCommand command(native);
    const Rewards::PlayerRewardDefinition::Rewards list{
        Reward("", 100, Kind::Money), Reward("RES_BingoBalls", 2, Kind::Res), Reward("", 5, Kind::Exp)};
    // Drops whatever was recorded earlier, so the comparison covers only this list.
    saves->kinds.clear();

    auto paid = command.Execute(list, "purchase");
    ASSERT_TRUE(paid.IsCompletedSuccessfully());
    namespace General = GameSave::General::Commands;
    EXPECT_EQ(saves->kinds,
              (std::vector<std::type_index>{typeid(General::AddCoinsCommand),
                                            typeid(General::PlayerResources::AddPlayerResourcesCommand),
                                            typeid(General::AddExperienceCommand)}));
    EXPECT_EQ(provider->GetResourcesByCode("RES_BingoBalls"), 2);
    EXPECT_EQ(provider->GetExperience(), 5);
}

// One list mixes the kinds: three go to balances and the item goes to the gift box. The second
// call gets a token that is already cancelled, so it ends as cancelled before its first reward and
// gems stay at 50 instead of reaching 55.
TEST_F(RewardApplicationTest, TheShopsAndTheStoresRewardsLandInTheBalancesAndTheGiftBoxUntilCancelled) {
    SceneIsSetUp();
    ApplyPlayerRewardCommand command(native);
    Rewards::IApplyPlayerRewardCommand& rewards = command;
    Platform::Async::CancellationTokenSource cancel;

    auto paid = rewards.Execute({Reward("", 50, Kind::Gem), Reward("", 100, Kind::Money),
                                 Reward("", 20, Kind::Energy), Reward("Tool1", 1, Kind::Item)},
                                "purchase", cancel.Token());
    ASSERT_TRUE(paid.IsCompletedSuccessfully());
    EXPECT_EQ(saves->General().Gems(), 50);
    EXPECT_EQ(saves->General().Coins(), 100);
    EXPECT_EQ(saves->General().Energy(), 20);
    EXPECT_EQ(Gifts(), std::vector<std::string>{"Tool1"});

    cancel.Cancel();
    auto stopped = rewards.Execute({Reward("", 5, Kind::Gem)}, "purchase", cancel.Token());
    EXPECT_TRUE(stopped.IsCanceled());
    EXPECT_EQ(saves->General().Gems(), 50);
}

// A payer that fails on one reward, to see where a list stops.
class FailingPayer final : public IPlayerRewardManager {
public:
    // The caller has no task to look at, so the work is started and its result is left to Forget.
    void ApplyReward(const Reward& reward, std::string reason) override {
        Platform::Async::Forget(ApplyRewardAsync(reward, std::move(reason)));
    }
    // As this is a coroutine, the throw ends up in the returned task and does not leave the call.
    // The reward is taken by value, so it lives in the coroutine's own frame and not in the
    // caller's list.
    Platform::Async::Task<> ApplyRewardAsync(Reward reward, std::string /*reason*/) override {
        if (reward.ItemData == "broken") {
            throw std::runtime_error("payment failed");
        }
        paid.push_back(reward.ItemData);
        co_return;
    }
    std::vector<std::string> paid;
};

// Of "a", "broken" and "c" only the first is paid: the failure faults the command's task, "c" is
// never tried, and the payment already made is kept. A null list also gives a faulted task instead
// of a direct throw, and its message names the argument.
TEST_F(RewardApplicationTest, AFailingRewardEndsTheListAndANullListIsRefused) {
    FailingPayer payer;
    native->RegisterImplementation(&payer);
    ApplyPlayerRewardCommand command(native);
    const Rewards::PlayerRewardDefinition::Rewards list{
        Reward("a", 1, Kind::Res), Reward("broken", 1, Kind::Res), Reward("c", 1, Kind::Res)};

    auto failed = command.Execute(list, "promo_code");
    EXPECT_TRUE(failed.IsFaulted());
    EXPECT_EQ(payer.paid, std::vector<std::string>{"a"});

    auto refused = command.Execute(nullptr, "promo_code");
    ASSERT_TRUE(refused.IsFaulted());
    try {
        // Rethrowing gives the stored exception its type back; anything other than
        // invalid_argument would escape the handler and fail the test.
        std::rethrow_exception(refused.Exception());
    } catch (const std::invalid_argument& error) {
        EXPECT_NE(std::string(error.what()).find("rewards"), std::string::npos);
    }
    // The payer is a local object and is destroyed before the fixture's native payer, so it has to
    // be taken out first.
    native->UnregisterImplementation(&payer);
}

// A reward for an unknown item must not hold up its caller, so the task still succeeds. The error
// is logged once for the reward, not once for each of the 2 units, and an empty id ends in the
// same way with no gift.
TEST_F(RewardApplicationTest, AnUnknownItemIsLoggedSkippedAndStillReportedPaid) {
    SceneIsSetUp();
    auto paid = native->ApplyRewardAsync(Reward("Nope9", 2, Kind::Item), "task");
    auto empty = native->ApplyRewardAsync(Reward("", 2, Kind::Item), "task");
    EXPECT_TRUE(paid.IsCompletedSuccessfully());
    EXPECT_TRUE(empty.IsCompletedSuccessfully());
    EXPECT_EQ(Logs().Count(LogType::Exception, "Couldn't find a itemSettings with given id: Nope9"), 1);
    EXPECT_TRUE(Gifts().empty());
}

// The comparison includes the exact balance: 12 gems cover a cost of 12, and a cost of 0 is met
// even by an empty balance. Without a provider the amount reads as 0 instead of failing.
TEST_F(RewardApplicationTest, NothingIsAlwaysEnough) {
    EXPECT_TRUE(native->HasEnoughResources("HC", 0));
    EXPECT_FALSE(native->HasEnoughResources("HC", 1));
    saves->General().SetGems(12);
    EXPECT_TRUE(native->HasEnoughResources("HC", 12));
    EXPECT_EQ(native->GetResources("HC"), 12);
    EXPECT_EQ(NativePlayerRewardManager(nullptr).GetResources("HC"), 0);
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::PlayerResources
