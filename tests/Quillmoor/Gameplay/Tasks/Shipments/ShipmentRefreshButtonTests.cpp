/*
 * Drives the button that swaps a shipment for the next one in return for a rewarded advert. The
 * fixture builds the shipped screen, takes the first card and its refresh presenter, and gives
 * them a save in memory, a signal bus and fakes for adverts, ad limits and the shipment
 * controller. A click passes through the advert fake, whose reward callback leads to the
 * controller, and the skip there rewrites the save from which the card loads its next shipment.
 * The last test uses the same recording controller for the unlocked popup.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "../ShipmentTestSupport.h"
#include "Platform/Async/Task.h"
#include "Platform/Di/Container.h"
#include "Platform/Di/SignalBusInstaller.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/RectTransform.h"
#include "Quillmoor/Advertisement/AdPreloadedSignal.h"
#include "Quillmoor/Advertisement/IAdvertisementController.h"
#include "Quillmoor/Gameplay/Ads/IAdLimitController.h"
#include "Quillmoor/Gameplay/Data/ItemData.h"
#include "Quillmoor/Gameplay/Signals/PlaySoundSignal.h"
#include "Quillmoor/Gameplay/Tasks/IShipmentsAnalyticsController.h"
#include "Quillmoor/Gameplay/Tasks/ITaskManager.h"
#include "Quillmoor/Gameplay/Tasks/ShipmentRefreshedSignal.h"
#include "Quillmoor/Gameplay/Tasks/Shipments/UI/ShipmentRefreshButtonPresenter.h"
#include "Quillmoor/Gameplay/Tasks/Shipments/UI/TimeTaskCardView.h"
#include "Quillmoor/Gameplay/Tasks/Shipments/UI/TimeTaskUnlockedPopup.h"
#include "Quillmoor/Gameplay/Tasks/Shipments/UI/TimeTaskView.h"
#include "Quillmoor/Gameplay/Tasks/Shipments/UI/TimeTaskViewTemplate.h"
#include "Quillmoor/Gameplay/Tasks/TaskSettingsAggregate.h"
#include "Quillmoor/Gameplay/Tasks/TimeTaskController.h"
#include "Quillmoor/Items/ItemSettingsAggregate.h"
#include "Quillmoor/PlayerLevel/IPlayerLevelAggregate.h"
#include "Quillmoor/Root/RootContext.h"
#include "Quillmoor/Time/ITimeController.h"
#include "Support/UiFixture.h"

namespace Tarnwick::Quillmoor::Gameplay::Tasks {
namespace {

using Common::PlayerStateDefinitions;
using Testing::ShipmentJson;
using Testing::ShipmentRow;
using Testing::ShipmentSave;

// Records what the refresh and the unlocked popup ask of the controller; a skip puts the next shipment
// of the track into the save, as the real one does.
class RecordingTimeTaskController final : public TimeTaskController {
public:
    // Grants each request, so a refresh is not stopped at this step.
    bool RefreshShipmentAdConsume(int32_t track) override {
        calls.push_back("consume " + std::to_string(track));
        return true;
    }
    void SkipToNext(std::string_view taskId) override {
        calls.push_back("skip " + std::string(taskId));
        // The hook is optional: without one, a skip is recorded and the save stays as it was.
        if (onSkip) {
            onSkip();
        }
    }
    void OnShipmentsUnlocked() override { calls.emplace_back("unlocked"); }

    // One list for all the methods, so a test can check the order between them, such as the
    // consume before the skip.
    std::vector<std::string> calls;
    std::function<void()> onSkip;
};

// Answers the limit question from one switch. The other overrides give neutral values that satisfy
// the interface.
class FakeAdLimits final : public Ads::IAdLimitController {
public:
    [[nodiscard]] bool IsAdLimitReached(PlayerStateDefinitions::AdLimitType type,
                                        int32_t additionalData) const override {
        // The check sits inside the fake, so asking about another kind of limit fails whichever
        // test is running.
        EXPECT_EQ(type, PlayerStateDefinitions::AdLimitType::ShipmentTrack);
        asked.push_back(additionalData);
        return reached;
    }
    [[nodiscard]] std::shared_ptr<const ::Tarnwick::Quillmoor::Common::PlayerStateDefinitions::AdLimitModel>
    GetRefreshedAdLimitModel(::Tarnwick::Quillmoor::Common::PlayerStateDefinitions::AdLimitType /*type*/,
                             int32_t /*additionalData*/) const override {
        return nullptr;
    }
    [[nodiscard]] Platform::DateTime GetIntervalPoint(const Platform::DateTime& dateTime,
                                                      int32_t /*hoursPerInterval*/) const override {
        return dateTime;
    }
    [[nodiscard]] bool IsEnergyRefillAdInCooldown() const override { return false; }
    [[nodiscard]] Platform::TimeSpan GetTimeUntilEnergyFillAdAvailable() const override { return {}; }
    [[nodiscard]] Tarnwick::Common::Option<PlayerStateDefinitions::AdLimitSetting> GetAdLimitSetting(
        PlayerStateDefinitions::AdLimitType /*type*/) const override {
        return {};
    }
    bool reached = false;
    // Mutable because the limit query that records into it is const.
    mutable std::vector<int32_t> asked;
};

// A rewarded advert that is loaded or not per placement; showing one rewards the player at once.
class FakeAdverts final : public Advertisement::IAdvertisementController {
public:
    void PreloadAllRewardedAds() override {}
    void Initialize() override {}
    [[nodiscard]] bool IsRewardedAdLoaded(std::string_view placement) const override {
        // Loaded counts for the refresh button's placement alone, so a presenter that asks about
        // another one gets false.
        return loaded && placement == ShipmentRefreshButtonPresenter::placementId;
    }
    Platform::Async::Task<> ShowRewardedAd(std::string placement, Platform::Async::CancellationToken /*ct*/,
                                           std::function<void()> onUserRewarded) override {
        shown.push_back(std::move(placement));
        // The reward arrives before the returned task exists, so whatever the callback does has
        // already run when the caller starts to wait.
        if (onUserRewarded) {
            onUserRewarded();
        }
        return Platform::Async::Task<>::CompletedTask();
    }
    bool loaded = false;
    std::vector<std::string> shown;
};

// The two levels want different items, so the cargo on the card tells which shipment is loaded.
constexpr const char* ShipTasks =
    R"([{"Type": "Ship", "Level": 1, "WantedItems": ["Tool1"], "ChainType": "Shipment"},
                                     {"Type": "Ship", "Level": 2, "WantedItems": ["Plant1"], "ChainType": "Shipment"}])";

// Splits the id before its last character: "Tool1" gives type "Tool" and level '1' - '0' = 1. The
// id must end in a single digit, as "Tool12" would become type "Tool1" at level 2.
std::shared_ptr<Data::ItemData> Item(const std::string& id) {
    auto item = std::make_shared<Data::ItemData>();
    item->Identifier = id;
    item->SetName(id);
    item->SetType(id.substr(0, id.size() - 1));
    item->SetLevel(id.back() - '0');
    return item;
}

// The shipped screen with its first card showing "Ship1" on track 0 and the card's refresh button.
class ShipmentRefreshButtonTest : public Platform::Testing::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        container->Install<Platform::Di::SignalBusInstaller>();
        container->DeclareSignal<Signals::PlaySoundSignal>();
        container->DeclareSignal<ShipmentRefreshedSignal>();
        container->DeclareSignal<Advertisement::AdPreloadedSignal>();
        bus = container->Resolve<Platform::Di::SignalBus>();
        view = &TimeTaskViewTemplate::Build(Root());
        // The card and the refresh presenter are components of the same object, the first child of
        // the content.
        auto& cardObject = view->Content->GetChild(0)->GetGameObject();
        card = cardObject.GetComponent<TimeTaskCardView>();
        presenter = cardObject.GetComponent<ShipmentRefreshButtonPresenter>();
        // The save holds Ship1 on track 0, and Ship2 has a row on the same track, so there is a
        // shipment to move on to.
        world = std::make_unique<Testing::ShipmentWorld>(
            ShipmentSave({ShipmentJson("Ship1", 0)}),
            std::vector{ShipmentRow("Ship1", 0), ShipmentRow("Ship2", 0)});
        settings = std::make_shared<TaskSettingsAggregate>(Testing::Catalogue(ShipTasks));
        const auto items = std::make_shared<Items::ItemSettingsAggregate>(
            std::vector<std::shared_ptr<Data::ItemData>>{Item("Tool1"), Item("Plant1")});
        card->Setup(nullptr, items, world->aggregate, nullptr, nullptr, nullptr, settings, bus, nullptr,
                    nullptr);
        presenter->Inject(bus, controller, limits, adverts);
        // Swaps in a whole new save with Ship2 on the track. The card has to read the save again
        // after the skip to find it.
        controller->onSkip = [this] {
            world->saves->save = Testing::SaveWithTasks(ShipmentSave({ShipmentJson("Ship2", 0)}));
        };
    }

    void Open() {
        view->GetGameObject().SetActive(true);
        // The last two arguments are the track's unlock level, 5, and its index, 0, which the
        // limit checks are expected to ask about.
        card->LoadTask(settings->GetTaskConfig("Ship1").GetOrElse(nullptr), 5, 0);
        RunFrames(2);
    }

    // Reads the button's own active flag, so a hidden parent would not change the answer.
    [[nodiscard]] bool Visible() const { return presenter->button->GetGameObject().ActiveSelf(); }

    std::shared_ptr<Platform::Di::Container> container = Platform::Di::Container::Create();
    std::shared_ptr<Platform::Di::SignalBus> bus;
    std::shared_ptr<RecordingTimeTaskController> controller = std::make_shared<RecordingTimeTaskController>();
    std::shared_ptr<FakeAdLimits> limits = std::make_shared<FakeAdLimits>();
    std::shared_ptr<FakeAdverts> adverts = std::make_shared<FakeAdverts>();
    std::shared_ptr<TaskSettingsAggregate> settings;
    std::unique_ptr<Testing::ShipmentWorld> world;
    TimeTaskView* view = nullptr;
    TimeTaskCardView* card = nullptr;
    ShipmentRefreshButtonPresenter* presenter = nullptr;
};

TEST_F(ShipmentRefreshButtonTest, ShownOnlyWithTheAdvertLoadedAndTheTracksLimitOpen) {
    struct Case {
        bool loaded;
        bool reached;
        bool visible;
    };
    Open();
    // Covers all four combinations. On failure the two flags are printed side by side, so 10 means
    // loaded and limit not reached.
    for (const Case& c : {Case{true, false, true}, Case{true, true, false}, Case{false, false, false},
                          Case{false, true, false}}) {
        adverts->loaded = c.loaded;
        limits->reached = c.reached;
        presenter->UpdateButtonVisibility();
        EXPECT_EQ(Visible(), c.visible) << c.loaded << c.reached;
    }
    EXPECT_EQ(presenter->Track(), 0);
    // The first two cases differ in the limit alone, so the presenter must have asked at least
    // once and back() has an element to return.
    EXPECT_EQ(limits->asked.back(), 0) << "the card's track";
}

TEST_F(ShipmentRefreshButtonTest, OnlyItsOwnPlacementsPreloadShowsIt) {
    Open();
    ASSERT_FALSE(Visible());
    // Loaded before the unrelated signal is fired: a presenter that re-evaluated on any placement
    // would now show the button and fail the next check.
    adverts->loaded = true;

    bus->Fire(Advertisement::AdPreloadedSignal{"rewardedVideoEnergy"});
    EXPECT_FALSE(Visible()) << "another placement changes nothing";

    bus->Fire(Advertisement::AdPreloadedSignal{ShipmentRefreshButtonPresenter::placementId});
    EXPECT_TRUE(Visible());

    // The advert stays loaded, so the reached limit is what hides the button, once the refresh
    // signal makes the presenter look again.
    limits->reached = true;
    bus->Fire(ShipmentRefreshedSignal{});
    EXPECT_FALSE(Visible()) << "a refresh anywhere re-evaluates";
}

TEST_F(ShipmentRefreshButtonTest, TheRewardCountsTheAdvertSkipsToTheNextShipmentAndTheCardLoadsIt) {
    // Set before the screen opens, so the button has to appear from the card's loading, without a
    // preload signal.
    adverts->loaded = true;
    Open();
    ASSERT_TRUE(Visible());

    presenter->Click();
    // Leaves enough frames for the train to drive out and back in, since the checks below look at
    // the finished state.
    RunFrames(240);

    EXPECT_EQ(adverts->shown, std::vector<std::string>{ShipmentRefreshButtonPresenter::placementId});
    // The advert is counted against track 0 first, then the shipment that was on the card is
    // skipped.
    EXPECT_EQ(controller->calls, (std::vector<std::string>{"consume 0", "skip Ship1"}));
    ASSERT_NE(card->Data(), nullptr);
    EXPECT_EQ(card->Data()->GetId(), "Ship2");
    EXPECT_EQ(card->CargoIds(), std::vector<std::string>{"Plant1"});
    // An exact comparison, so the movement has to end on the resting position itself and not
    // merely near it.
    EXPECT_EQ(card->TrainImage->GetTransform().LocalPosition().x, 0.0F) << "the train came back in";
}

TEST_F(ShipmentRefreshButtonTest, NoAdvertIsShownAtTheTracksLimit) {
    adverts->loaded = true;
    limits->reached = true;
    Open();

    // Calls the presenter directly, although the button is hidden in this state, so the click
    // itself has to respect the limit.
    presenter->Click();

    EXPECT_TRUE(adverts->shown.empty());
    EXPECT_TRUE(controller->calls.empty());
}

// The level-up screen may turn the popup on more than once over a run: each showing reports the unlock.
TEST_F(ShipmentRefreshButtonTest, TheUnlockedPopupReportsEachTimeItShows) {
    TimeTaskViewTemplate::BuildPopups(Root());
    // The root container is shared by the whole process. It is kept here and put back before the
    // check, so later tests find what was there before.
    const auto previous = Root::RootContext::Container();
    const auto context = Platform::Di::Container::Create();
    context->BindInstance<TimeTaskController>(controller);
    Root::RootContext::SetContainer(context);
    auto& popup = Root().Find(TimeTaskUnlockedPopup::PopupName)->GetGameObject();

    popup.SetActive(true);
    // Turning the popup off and on again separates a report made at each showing from one made
    // just at first start, which would give a single entry.
    popup.SetActive(false);
    popup.SetActive(true);

    Root::RootContext::SetContainer(previous);
    EXPECT_EQ(controller->calls, (std::vector<std::string>{"unlocked", "unlocked"}));
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks
