/*
 * Checks what the resource manager writes into the header and what its gains, spends and lookups
 * do around it. The usual path is to change the save or call the manager, run a frame so that the
 * header is rewritten, and read the texts back. A number shown is the saved balance less what is
 * pending and what is still flying. Time comes from a fake device clock, and the shop, level-up
 * and transaction collaborators only record what they were asked. The price tests at the end need
 * no scene, as they call static functions.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Async/TaskCompletionSource.h"
#include "Platform/Core/DateTime.h"
#include "Platform/Core/DeviceClock.h"
#include "Platform/Core/FakeDeviceClock.h"
#include "Platform/Core/TimeSpan.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/UiFactory.h"
#include "Quillmoor/Gameplay/Data/ItemData.h"
#include "Quillmoor/PlayerLevel/IPlayerLevelFlowController.h"
#include "Quillmoor/PlayerResources/EnergyController.h"
#include "Quillmoor/PlayerResources/PendingResourceVisualizationsController.h"
#include "Quillmoor/PlayerResources/PlayerResourceProvider.h"
#include "Quillmoor/PlayerResources/ResourceManager.h"
#include "Quillmoor/PlayerResources/UI/ResourceIconTemplate.h"
#include "Quillmoor/PlayerResources/UI/ResourceRewardPresenter.h"
#include "Quillmoor/PlayerResources/UI/SimpleResourcePresenter.h"
#include "Quillmoor/PlayerResources/UnlimitedEnergyEffectAggregate.h"
#include "Quillmoor/Shop/IShopFlowController.h"
#include "Quillmoor/Transaction/TransactionEventFactory.h"
#include "Quillmoor/UI/Common/SpriteCatalog.h"
#include "Quillmoor/UI/ResourceHeaderPresenter.h"
#include "Quillmoor/UI/ResourceHeaderTemplate.h"
#include "Quillmoor/VisualEffects/EffectSceneBuilder.h"
#include "Quillmoor/VisualEffects/EffectSpawner.h"
#include "Quillmoor/VisualEffects/Flyer.h"
#include "ResourceTestSupport.h"
#include "Support/FakeTimeController.h"
#include "Support/ShopFlowStub.h"
#include "Support/UiFixture.h"

namespace Tarnwick::Quillmoor::PlayerResources {
namespace {

using Platform::DateTime;
using Platform::DateTimeKind;
using Platform::TimeSpan;
using Platform::Engine::Vector3;
using Reward = Rewards::PlayerRewardDefinition::RewardWithId;
using Kind = Rewards::PlayerRewardDefinition::ResourceTypeEnum;

// Keeps each out-of-resources request and answers at once that there are still not enough coins,
// so a refused spend stays refused and nobody waits for a popup.
class RecordingShopFlow final : public Quillmoor::Testing::ShopFlowStub {
public:
    Platform::Async::Task<> ShowShop(Tarnwick::Common::Option<std::string> /*section*/,
                                     Shop::ShopNavigationSource /*source*/,
                                     Platform::Async::CancellationToken /*ct*/) override {
        return Platform::Async::Task<>::CompletedTask();
    }
    Platform::Async::Task<OutOfResourcesResult> ShowOutOfResourcesFlow(
        MissingResources missing, bool onlySendShopFocusSignal,
        Platform::Async::CancellationToken /*ct*/) override {
        asked.push_back(std::move(missing));
        focusOnly.push_back(onlySendShopFocusSignal);
        // Already completed, so a caller that awaits it needs no further frame.
        return Platform::Async::Task<OutOfResourcesResult>::FromResult(
            OutOfResourcesResult::StillNotEnoughCoins);
    }
    // Runs parallel to `focusOnly`: the same index in both lists belongs to the same request.
    std::vector<MissingResources> asked;
    std::vector<bool> focusOnly;
};

// Counts the requests to show level-ups and completes each at once, so a gain that waits for the
// popups is not held up.
class CountingLevelUpFlow final : public PlayerLevel::IPlayerLevelFlowController {
public:
    Platform::Async::Task<> FlushLevelUpPopups(Platform::Async::CancellationToken /*ct*/) override {
        ++flushes;
        return Platform::Async::Task<>::CompletedTask();
    }
    int flushes = 0;
};

// The scene's resource manager writing into the real header, with the effect spawner for flyers.
class ResourceManagerHeaderTest : public Platform::Testing::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // The device clock is shared by the whole process, so it is replaced before the scene is
        // built and restored in TearDown.
        Platform::DeviceClock::Set(device);
        saves->General().SetCoins(250);
        saves->General().SetGems(30);
        saves->General().SetEnergy(40);
        saves->General().SetMaxEnergy(80);

        auto& band = Platform::Ui::UiFactory::CreateRect(Root(), "ResourceHeader", {1080, 200});
        band.Set({0, 1}, {1, 1}, {0.5F, 1}, {0, 0}, {0, UI::ResourceHeaderTemplate::Height});
        header = &UI::ResourceHeaderTemplate::Build(band.GetGameObject());
        LayOut();

        auto* effects = Platform::Engine::GameObject::Create("Effects");
        // Activated only after the builder has filled in the spawner.
        effects->SetActive(false);
        spawner = &effects->AddComponent<VisualEffects::EffectSpawner>();
        VisualEffects::EffectSceneBuilder::Build(*spawner, GetCanvas());
        effects->SetActive(true);

        manager = &Platform::Engine::GameObject::Create("Resources")->AddComponent<ResourceManager>();
        spawner->SetFlyingResources(manager);
        // The header comes to the resource manager as a scene object, not owned by it.
        const std::shared_ptr<UI::ResourceHeaderPresenter> presenter(header,
                                                                     [](UI::ResourceHeaderPresenter*) {});
        // Here the header, icon catalog, shop, pending rewards and level-ups are real or recording
        // objects, while the signal bus is null: landings in these tests have to manage without a
        // sound. The spawner is passed with an empty deleter because its game object owns it.
        manager->Setup(
            saves, nullptr, provider, time, nullptr, energy, nullptr, unlimited, nullptr, nullptr, presenter,
            catalog, transactions, confirmed, shop, pending, levelUps, nullptr, nullptr, nullptr,
            std::shared_ptr<VisualEffects::IEffectSpawner>(spawner, [](VisualEffects::IEffectSpawner*) {}));
    }
    void TearDown() override {
        Platform::Engine::Resources::Clear();
        UiFixture::TearDown();
        // Restored last, so the scene is torn down while the fake clock is still in place.
        Platform::DeviceClock::Reset();
    }

    // Dereferences the reference without a check, so the header's text must still exist.
    [[nodiscard]] std::string Text(const Platform::Engine::ObjectRef<Platform::Ui::Text>& text) const {
        return text->GetText();
    }

    // A fixed start makes the timer texts exact; time moves on this clock only when a test
    // advances it.
    std::shared_ptr<Platform::FakeDeviceClock> device =
        std::make_shared<Platform::FakeDeviceClock>(DateTime(2025, 3, 1, 12, 0, 0, 0, DateTimeKind::Utc));
    // Shared by the provider, the energy controller and the unlimited-energy effect, which are
    // built from it below. It must therefore be declared before them.
    std::shared_ptr<Tests::MemorySaveController> saves = std::make_shared<Tests::MemorySaveController>();
    std::shared_ptr<Testing::FakeTimeController> time = std::make_shared<Testing::FakeTimeController>();
    std::shared_ptr<PlayerResourceProvider> provider = std::make_shared<PlayerResourceProvider>(saves);
    std::shared_ptr<EnergyController> energy = std::make_shared<EnergyController>(provider, saves, time);
    std::shared_ptr<UnlimitedEnergyEffectAggregate> unlimited =
        std::make_shared<UnlimitedEnergyEffectAggregate>(saves, time);
    // Keyed by resource code where there is one and by name otherwise. `RES_BingoBalls` has no
    // entry, which the id mapping test relies on when it expects no sprite.
    std::shared_ptr<UI::SpriteCatalog> catalog =
        UI::SpriteCatalog::Create({{"SC", Platform::Ui::Sprite::Create("Resources/Coins")},
                                   {"HC", Platform::Ui::Sprite::Create("Resources/Gems")},
                                   {"EN", Platform::Ui::Sprite::Create("Resources/Energy")},
                                   {"experience", Platform::Ui::Sprite::Create("Resources/Experience")},
                                   {"Shells", Platform::Ui::Sprite::Create("Resources/Shells")}});
    std::shared_ptr<Transaction::TransactionEventFactory> transactions =
        std::make_shared<Transaction::TransactionEventFactory>();
    std::shared_ptr<Tests::RecordingTransactionController> confirmed =
        std::make_shared<Tests::RecordingTransactionController>();
    std::shared_ptr<RecordingShopFlow> shop = std::make_shared<RecordingShopFlow>();
    std::shared_ptr<PendingResourceVisualizationsController> pending =
        std::make_shared<PendingResourceVisualizationsController>();
    std::shared_ptr<CountingLevelUpFlow> levelUps = std::make_shared<CountingLevelUpFlow>();
    UI::ResourceHeaderPresenter* header = nullptr;
    VisualEffects::EffectSpawner* spawner = nullptr;
    ResourceManager* manager = nullptr;
};

TEST_F(ResourceManagerHeaderTest, TheNumbersLeaveOutWhatIsPendingAndWhatIsStillFlying) {
    RunFrame();
    EXPECT_EQ(Text(header->MoneyText), "250");
    EXPECT_EQ(Text(header->GemText), "30");
    EXPECT_EQ(Text(header->EnergyText), "40");

    // The handle holds back 30 coins and 5 gems before the save is raised, so the header shows 280
    // - 30 = 250 and 35 - 5 = 30.
    const auto handle =
        pending->CreatePendingRewardsHandle({Reward("", 30, Kind::Money), Reward("", 5, Kind::Gem)});
    saves->General().SetCoins(280);
    saves->General().SetGems(35);
    // Energy is held back by the other route: 46 saved less 6 in the air still shows 40.
    manager->FlyersStartedFlying(ResourceManager::EnergyId, 6);
    saves->General().SetEnergy(46);
    RunFrame();
    EXPECT_EQ(Text(header->MoneyText), "250");
    EXPECT_EQ(Text(header->GemText), "30");
    EXPECT_EQ(Text(header->EnergyText), "40");

    // Disposing the handle releases both of its rewards together, and the landing releases the
    // energy. The header catches up on the next frame.
    handle->Dispose();
    manager->FlyersLanded(ResourceManager::EnergyId, 6, false);
    RunFrame();
    EXPECT_EQ(Text(header->MoneyText), "280");
    EXPECT_EQ(Text(header->GemText), "35");
    EXPECT_EQ(Text(header->EnergyText), "46");
}

TEST_F(ResourceManagerHeaderTest, TheEnergyTimerCountsDownToTheNextUnitAndIsEmptyWhenFull) {
    RunFrame();
    EXPECT_EQ(Text(header->EnergyTimerText), "2m 0s");
    // 75 of the 120 seconds pass, leaving 45, and the text drops the minutes once there are none.
    device->Advance(TimeSpan::FromSeconds(75));
    RunFrame();
    EXPECT_EQ(Text(header->EnergyTimerText), "45s");
    EXPECT_FALSE(header->EnergyInfinite->ActiveSelf());

    // 80 is the maximum set in SetUp, so there is no next unit to wait for.
    saves->General().SetEnergy(80);
    RunFrame();
    EXPECT_EQ(Text(header->EnergyTimerText), "");
}

TEST_F(ResourceManagerHeaderTest, UnlimitedEnergyShowsTheMarkerAndItsTimeLeftInCyclingColours) {
    // 600 seconds from now reads as 10m 0s. While the effect lasts, the marker takes the place of
    // the number and the timer shows the effect's time left.
    saves->General().SetUnlimitedEnergyEndTime(time->CurrentUtc() + TimeSpan::FromSeconds(600));
    RunFrame();
    EXPECT_EQ(Text(header->EnergyText), "");
    EXPECT_EQ(Text(header->EnergyTimerText), "10m 0s");
    EXPECT_TRUE(header->EnergyInfinite->ActiveSelf());
    // Kept for comparison, since the test cares that the colour changes and not which one it is.
    const auto colour = header->EnergyBackgroundImage->GetColor();
    RunFrames(30);
    EXPECT_NE(header->EnergyBackgroundImage->GetColor(), colour) << "the hue moves on";

    // Collected energy shows for a moment before the marker comes back.
    EXPECT_TRUE(manager->AddEnergy(5, "collect"));
    // The 5 collected are added to the 40 held, and the background goes back to plain white for as
    // long as the number shows.
    RunFrame();
    EXPECT_EQ(Text(header->EnergyText), "45");
    EXPECT_FALSE(header->EnergyInfinite->ActiveSelf());
    EXPECT_EQ(header->EnergyBackgroundImage->GetColor(), Platform::Ui::Color::White());
    // Long enough for that moment to pass, while the unlimited time still has minutes to run.
    device->Advance(TimeSpan::FromMilliseconds(2300));
    RunFrame();
    EXPECT_TRUE(header->EnergyInfinite->ActiveSelf());
}

TEST_F(ResourceManagerHeaderTest, ARefusedSpendOpensTheOutOfResourcesFlowAndSavesNothing) {
    saves->General().SetGems(10);
    // Compared with afterwards, so the check does not depend on how many commands ran earlier.
    const int commands = saves->commands;
    EXPECT_FALSE(manager->AddGems(-25));
    EXPECT_FALSE(manager->AddMoney(-300));
    ASSERT_EQ(shop->asked.size(), 2U);
    // The request names only what is missing: 25 - 10 = 15 gems here, and 300 - 250 = 50 coins
    // next.
    EXPECT_EQ(shop->asked[0], (Shop::IShopFlowController::MissingResources{{"HC", 15}}));
    EXPECT_EQ(shop->asked[1], (Shop::IShopFlowController::MissingResources{{"SC", 50}}));
    // False for both: the full flow is asked for, not just the shop focus signal.
    EXPECT_EQ(shop->focusOnly, (std::vector<bool>{false, false}));
    EXPECT_EQ(saves->commands, commands);
    EXPECT_EQ(saves->General().Gems(), 10);

    // A main resource named by a reward is that resource whatever the answer.
    manager->AddResources("gems", -25).Result();
    // Had `gems` been treated as a generic id, the dictionary would now hold -25. It was handled
    // as a gem spend instead, refused, and led to the third request.
    EXPECT_EQ(Tests::BalancesOf(*saves).GetResource("gems"), 0);
    EXPECT_EQ(shop->asked.size(), 3U);
}

TEST_F(ResourceManagerHeaderTest, AnimatedGainsCompleteWhenTheirFlyerHasLanded) {
    const Vector3 cell(3, 5, 0);
    // The save and the task finish at different times: the balance becomes 250 + 20 at once, but
    // the task stays open until the flyer has landed.
    auto coins = manager->AddMoneyWithAnimAsync(20, cell);
    EXPECT_EQ(saves->General().Coins(), 270) << "saved at once";
    EXPECT_FALSE(coins.IsCompleted());
    RunFrame();
    EXPECT_EQ(Text(header->MoneyText), "250") << "the header waits for the particles";
    // The limit turns a landing that never comes into a failed assertion instead of an endless
    // loop.
    for (int frame = 0; frame < 300 && !coins.IsCompleted(); ++frame) {
        RunFrame();
    }
    ASSERT_TRUE(coins.IsCompleted());
    EXPECT_TRUE(coins.Result());
    // The header is written during the manager's frame, so it needs one more after the landing to
    // show the new total.
    RunFrame();
    EXPECT_EQ(Text(header->MoneyText), "270");

    // Only 30 gems are held. Reading the result without running a frame shows that the task was
    // already complete.
    EXPECT_FALSE(manager->AddGemsWithAnimAsync(-100, cell).Result()) << "a refused spend ends at once";
    EXPECT_TRUE(manager->AddEnergyWithAnimAsync(3, {}, "task").Result()) << "no position, no flight";
    // Gaining nothing reports false, although nothing was refused.
    EXPECT_FALSE(manager->AddExperienceWithAnimAsync("experience", 0, {}, "collect", false).Result());
}

TEST_F(ResourceManagerHeaderTest, CollectedExperienceConfirmsItsTransactionAndOtherReasonsDoNot) {
    // An empty position means no flight, so the result is ready at once. Both gains are saved, 12
    // + 5 = 17, but only the one with the reason `collect` is confirmed.
    EXPECT_TRUE(manager->AddExperienceWithAnimAsync("Star3", 12, {}, "collect", false).Result());
    EXPECT_TRUE(manager->AddExperienceWithAnimAsync("Star3", 5, {}, "task", false).Result());
    EXPECT_EQ(saves->General().Experience(), 17);
    EXPECT_EQ(confirmed->confirmed.size(), 1U);
}

TEST_F(ResourceManagerHeaderTest, ExperienceAsksForTheLevelUpsOnlyWhenTold) {
    manager->AddExperience(5, false);
    EXPECT_EQ(levelUps->flushes, 0);
    manager->AddExperience(5, true);
    EXPECT_EQ(levelUps->flushes, 1);
    EXPECT_TRUE(manager->AddExperienceWithAnimAsync("experience", 3, {}, "collect", true).Result());
    // The flag is set, but an amount of 0 is no gain, so the count stays at 2: one from the second
    // call and one from the third.
    EXPECT_FALSE(manager->AddExperienceWithAnimAsync("experience", 0, {}, "collect", true).Result());
    EXPECT_EQ(levelUps->flushes, 2) << "nothing gained, nothing to level";
    // 5 + 5 + 3: the experience is saved whether or not level-ups are asked for.
    EXPECT_EQ(saves->General().Experience(), 13);
}

TEST_F(ResourceManagerHeaderTest, AGenericResourceFliesItsOwnIconToTheEnergyWidget) {
    // The task is dropped on purpose, since the checks look at the flyer while it is still in the
    // air.
    static_cast<void>(manager->AddResources("Shells", 4, Vector3(3, 5, 0), "task"));
    const auto flyers = spawner->Flyers();
    ASSERT_EQ(flyers.size(), 1U);
    // The flyer goes under the experience id, while the amount itself is kept in the dictionary
    // under `Shells`.
    EXPECT_EQ(flyers.front()->Type(), ResourceManager::ExperienceId);
    EXPECT_EQ(Tests::BalancesOf(*saves).GetResource("Shells"), 4);
}

TEST_F(ResourceManagerHeaderTest, LegacyIdsMapToCodesAnchorsAndIcons) {
    // What one legacy id must give: the name of its header anchor, its resource code if it has
    // one, and whether the catalog has an icon for it.
    struct Case {
        int32_t id;
        const char* anchor;
        const char* code;  // null: none
        bool sprite;
    };
    // Id 0 has an anchor and an icon but no code, and id 4 uses one string as both anchor and
    // code. Ids outside the known range, 7 and -1, give an empty anchor, no code and no sprite
    // instead of failing.
    for (const Case& c :
         {Case{0, "experience", nullptr, true}, Case{1, "energy", "EN", true}, Case{2, "money", "SC", true},
          Case{3, "gems", "HC", true}, Case{4, "RES_BingoBalls", "RES_BingoBalls", false},
          Case{7, "", nullptr, false}, Case{-1, "", nullptr, false}}) {
        SCOPED_TRACE(c.id);
        EXPECT_STREQ(ResourceManager::IndexToResource(c.id), c.anchor);
        const auto code = ResourceManager::ResolveResourceType(c.id);
        EXPECT_EQ(code.HasValue(), c.code != nullptr);
        if (c.code != nullptr) {
            EXPECT_EQ(code.GetOrElse(""), c.code);
            // The mapping must also lead back from the code to the same id.
            EXPECT_EQ(ResourceManager::GetResourceIndex(c.code), c.id);
        }
        EXPECT_EQ(manager->ResolveResourceSprite(c.id) != nullptr, c.sprite);
    }
    EXPECT_EQ(manager->ResolveResourceSprite(2)->Key(), "Resources/Coins");
    // Experience has an anchor name but no code, so the reverse lookup does not know it and gives
    // -1.
    EXPECT_EQ(ResourceManager::GetResourceIndex("experience"), -1);
}

TEST(ResourceManagerPriceTest, SpeedUpCostsAGemForEveryStartedSixMinutes) {
    // One gem plus one for each full 360 seconds: 359 costs 1, 360 already costs 2, and 3600 costs
    // 10 + 1 = 11. Even 0 seconds costs a gem.
    for (const auto& [seconds, gems] : std::vector<std::pair<int32_t, int32_t>>{
             {0, 1}, {359, 1}, {360, 2}, {719, 2}, {720, 3}, {1800, 6}, {3600, 11}}) {
        EXPECT_EQ(ResourceManager::GetSpeedUpPrice(seconds), gems) << seconds;
    }
}

TEST(ResourceManagerPriceTest, TheShopSellsAtTheFlashPriceInGemsWhenThereIsOne) {
    Gameplay::Data::ItemData item;
    item.SellPrice = 4;
    // The flash price counts only when selling in the shop; otherwise the item keeps its normal
    // price of 4.
    item.FlashSalePrice = 40;
    EXPECT_EQ(ResourceManager::GetItemSellPrice(item, false), 4);
    EXPECT_EQ(ResourceManager::GetItemSellPrice(item, true), 40);
    // Once set, the gem price wins over the other flash price, even though 40 is still there.
    item.FlashSalePriceGems = 3;
    EXPECT_EQ(ResourceManager::GetItemSellPrice(item, true), 3);
}

TEST_F(ResourceManagerHeaderTest, TaskIconsShowTheResourceAndItsAmount) {
    auto& iconTemplate = ResourceIconTemplate::Build(Root(), "TaskIcon", catalog);
    // The template is inactive, so a spawned copy has to be switched on, which is checked below.
    iconTemplate.GetGameObject().SetActive(false);
    manager->resourceTaskIconTemplate = &iconTemplate.GetGameObject();
    auto& parent = Platform::Ui::UiFactory::CreateRect(Root(), "Rewards");

    // With a legacy id the call returns an object whose image and text are found by component
    // lookup; with a code it returns a presenter that exposes its identifier and amount.
    auto* byId = manager->SpawnCurrencyTaskIcon(parent.GetTransform(), ResourceManager::CoinsId, 40);
    ASSERT_NE(byId, nullptr);
    EXPECT_TRUE(byId->ActiveSelf());
    EXPECT_EQ(byId->GetComponent<Platform::Ui::Image>()->GetSprite()->Key(), "Resources/Coins");
    EXPECT_EQ(byId->GetComponentInChildren<Platform::Ui::Text>()->GetText(), "40");

    // An explicit string, so that the overload for resource codes is chosen.
    auto* byCode = manager->SpawnCurrencyTaskIcon(parent.GetTransform(), std::string("HC"), 3);
    ASSERT_NE(byCode, nullptr);
    EXPECT_EQ(byCode->ResourceIdentifier(), "HC");
    EXPECT_EQ(byCode->Amount->GetText(), "3");
    // Only the two copies are counted, because the template sits under the root and not under this
    // parent.
    EXPECT_EQ(parent.GetTransform().ChildCount(), 2);
}

TEST_F(ResourceManagerHeaderTest, TheOlderRewardIconTakesTheResourceManagersIcons) {
    auto& icon = Platform::Ui::UiFactory::CreateImage(Root(), "Reward", {100, 100});
    auto& amount = Platform::Ui::UiFactory::CreateText(icon.GetTransform(), "Amount", "");
    auto& presenter = icon.GetGameObject().AddComponent<ResourceRewardPresenter>();
    // The presenter writes into these two references, so they are set before anything is loaded.
    presenter.ResourceIcon = &icon;
    presenter.Amount = &amount;

    // Nothing in the test hands the presenter the manager or its catalog; it has to reach the
    // icons by itself.
    presenter.LoadResource("SC", 12);
    EXPECT_EQ(icon.GetSprite()->Key(), "Resources/Coins");
    EXPECT_EQ(amount.GetText(), "12");
    // The same call with a legacy id: 3 stands for gems, so both the icon and the amount must be
    // replaced.
    presenter.LoadResource(3, 2);
    EXPECT_EQ(icon.GetSprite()->Key(), "Resources/Gems");
    EXPECT_EQ(amount.GetText(), "2");
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::PlayerResources
