/*
 * Checks how game events become Google Analytics events and when the player's state is sent along.
 * The controller translates an event and hands it to a service, here a recorder that keeps each
 * event as one line of text. A builder made from resources, level and items supplies ten state
 * parameters, but only while it is registered with the controller: Initialize registers it,
 * Dispose or destruction takes it away. The fixture's start and stop methods act out that life of
 * a game context. The fakes return fixed numbers, so a value taken from the wrong source shows in
 * the compared text.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "../AnalyticsTestSupport.h"
#include "Quillmoor/Analytics/Google/GoogleAnalyticsController.h"
#include "Quillmoor/Analytics/Google/GoogleAnalyticsInstaller.h"
#include "Quillmoor/Analytics/Google/GoogleCustomDefinitionBuilder.h"
#include "Quillmoor/Analytics/Google/IGoogleAnalyticsService.h"
#include "Quillmoor/Analytics/IPlayerLevelUpAnalyticsEvent.h"
#include "Quillmoor/Gameplay/PromptTutorial/ITutorialCompletedAnalyticsEvent.h"
#include "Quillmoor/Gameplay/PromptTutorial/ITutorialStartedAnalyticsEvent.h"
#include "Quillmoor/Gameplay/Tasks/IShipmentDeliveryStartedAnalyticsEvent.h"
#include "Quillmoor/Gameplay/Tasks/ITaskStartedAnalyticsEvent.h"
#include "Quillmoor/Gameplay/Tasks/ShipmentsUnlockedAnalyticsEvent.h"
#include "Quillmoor/Items/IItemStarLevelFeatureUnlockedAnalyticsEvent.h"
#include "Quillmoor/PlayerLevel/IPlayerLevelAggregate.h"
#include "Quillmoor/PlayerResources/IPlayerResourceProvider.h"
#include "Quillmoor/Shop/IPurchaseActionAnalyticsEvent.h"
#include "Quillmoor/Shop/ShopUIActionAnalyticsEvent.h"
#include "Quillmoor/Teams/CancelJoinTeamAnalyticsEvent.h"
#include "Quillmoor/Teams/Gifting/RequestSendAnalyticsEvent.h"
#include "Quillmoor/Teams/PromoteTeamMemberAnalyticsEvent.h"
#include "Quillmoor/Teams/Team.h"
#include "Quillmoor/Teams/TeamsTagConfig.h"
#include "Quillmoor/Transaction/TransactionEvent.h"
#include "Quillmoor/Vault/UIActionVaultAnalyticsEvent.h"
#include "Quillmoor/Vault/VaultConfig.h"
#include "Support/NullItemAggregate.h"
#include "Support/RecordingGoogleAnalyticsController.h"

namespace Tarnwick::Quillmoor::Analytics::Google {
namespace {

using Platform::Services::Ads::AdValue;
using Platform::Services::Ads::PrecisionType;
using Platform::Services::Firebase::Parameter;

// Every event as "name [[parameter, value], ...]", values as JSON (null for a text without a value).
class RecordingService final : public IGoogleAnalyticsService {
public:
    // Parameters become a list of pairs, not an object, so their order stays part of the compared
    // text.
    void SendEvent(const std::string& name, const std::vector<Parameter>& parameters) override {
        // An explicit array makes an event without parameters end in [], where a default JSON
        // value would dump as null.
        auto values = nlohmann::json::array();
        for (const auto& parameter : parameters) {
            values.push_back(
                {parameter.Name,
                 std::visit(
                     [](const auto& held) -> nlohmann::json {
                         // A monostate holds no value and becomes null, as product_id does for a
                         // transaction without a product. std::visit needs one return type for all
                         // alternatives, which is why the lambda declares it.
                         if constexpr (std::is_same_v<std::decay_t<decltype(held)>, std::monostate>) {
                             return nullptr;
                         } else {
                             return held;
                         }
                     },
                     parameter.Value)});
        }
        events.push_back(name + " " + values.dump());
    }
    // User id, collection switch and properties go to calls, apart from events, so Last() sees
    // events alone.
    void SetUserId(const std::string& userId) override { calls.push_back("user id " + userId); }
    void SetAnalyticsCollectionEnabled(bool enabled) override { calls.push_back(enabled ? "on" : "off"); }
    void SetUserProperty(const std::string& name,
                         const Tarnwick::Common::Option<std::string>& value) override {
        calls.push_back(name + "=" + value.GetOrElse("<none>"));
    }

    std::vector<std::string> events;
    std::vector<std::string> calls;
};

// hc_amount is expected to be the 30 gems and sc_amount the 250 coins, so swapping the two would
// show. player_xp must be the 14 that Level reports, not the experience of 0 given here.
class Resources final : public PlayerResources::IPlayerResourceProvider {
public:
    [[nodiscard]] int32_t GetResourcesByCode(std::string_view) const override { return 0; }
    [[nodiscard]] int32_t GetCoins() const override { return 250; }
    [[nodiscard]] int32_t GetGems() const override { return 30; }
    [[nodiscard]] int32_t GetEnergy() const override { return 80; }
    [[nodiscard]] int32_t GetMaxEnergy() const override { return 100; }
    [[nodiscard]] int32_t GetExperience() const override { return 0; }
};

class Level final : public PlayerLevel::IPlayerLevelAggregate {
public:
    [[nodiscard]] int32_t PlayerLevel() const override { return level; }
    [[nodiscard]] int32_t PlayerExperience() const override { return 14; }
    // Open to change, so that a test can move the player to level 4 between two game contexts.
    int32_t level = 3;
};

// Two Energy1 on the board and one in the backpack; one Energy3 on the board.
class EnergyItems final : public Tarnwick::Quillmoor::Testing::NullItemAggregate {
public:
    // Board and backpack counts are expected as a sum: energy_1 is 2 + 1 = 3 and energy_3 is 1 + 0
    // = 1, while other ids give 0. The slot filter is ignored.
    [[nodiscard]] int32_t GetBoardItemCount(std::string_view id, const SlotFilter&) const override {
        return id == "Energy1" ? 2 : id == "Energy3" ? 1 : 0;
    }
    [[nodiscard]] int32_t GetBackpackItemCount(std::string_view id, const SlotFilter&) const override {
        return id == "Energy1" ? 1 : 0;
    }
};

// The capital in Foo matters: task_started sends the name as foo and the delivery event as Foo,
// but both carry the id foo_2, made of the lower-case name and level 2.
class TaskEvent final : public Gameplay::Tasks::ITaskStartedAnalyticsEvent,
                        public Gameplay::Tasks::IShipmentDeliveryStartedAnalyticsEvent {
public:
    [[nodiscard]] int32_t Level() const override { return 2; }
    [[nodiscard]] const std::string& TaskName() const override { return name_; }
    [[nodiscard]] const char* EventName() const override { return "unused"; }
    [[nodiscard]] Platform::Json::JsonValue Parameters() const override { return {}; }

private:
    std::string name_ = "Foo";
};

class PurchaseEvent final : public Shop::IPurchaseActionAnalyticsEvent {
public:
    // Only the reason differs between cases; an empty option must leave fail_reason out of the
    // event altogether.
    explicit PurchaseEvent(Tarnwick::Common::Option<std::string> reason) : reason_(std::move(reason)) {}
    [[nodiscard]] const std::string& Context() const override { return context_; }
    [[nodiscard]] const std::string& ProductID() const override { return product_; }
    [[nodiscard]] const std::string& ProductValue() const override { return value_; }
    [[nodiscard]] const std::string& Action() const override { return action_; }
    [[nodiscard]] const Tarnwick::Common::Option<std::string>& FailReason() const override { return reason_; }

private:
    std::string context_ = "shop";
    std::string product_ = "gems_1";
    std::string value_ = "0.99";
    std::string action_ = "fail";
    Tarnwick::Common::Option<std::string> reason_;
};

// Both team events are raised with this team. The expected tags value is 2, which is the tag's
// index and not its full identifier.
Teams::Team FoxDen() {
    auto tag = std::make_shared<Teams::TeamsTagConfig>();
    tag->identifier = "Tag2";
    tag->index = 2;
    return Teams::Team("group-7", "ABC123", "Fox Den", false, 15, "Fox", {tag}, 4, 30,
                       Teams::TeamsMembershipStatus::Member);
}

std::shared_ptr<const Vault::IVaultConfig> VaultWithTargets() {
    auto config = std::make_shared<Vault::VaultConfig>();
    config->SetMinTargetAmount(20);
    config->SetMaxTargetAmount(25);
    return config;
}

// The state that the fakes add up to, without outer brackets so that it can follow an event's own
// parameters. Its order is fixed: level and experience, then the amounts, then the five energy
// items.
constexpr const char* kTen =
    R"(["player_level",3],["player_xp",14],["hc_amount",30],["sc_amount",250],["energy_amount",80],)"
    R"(["energy_1",3],["energy_2",0],["energy_3",1],["energy_4",0],["energy_5",0])";

class GoogleAnalyticsControllerTest : public ::testing::Test {
protected:
    void StartGameContext() {
        builder = std::make_shared<GoogleCustomDefinitionBuilder>(controller, std::make_shared<Resources>(),
                                                                  level, std::make_shared<EnergyItems>());
        builder->Initialize();
    }
    // A game-context restart: the builder goes with its context.
    void StopGameContext() {
        builder->Dispose();
        builder.reset();
    }
    // An empty text stands for no event yet, and it matches none of the expected lines.
    [[nodiscard]] std::string Last() const { return service->events.empty() ? "" : service->events.back(); }

    std::shared_ptr<RecordingService> service = std::make_shared<RecordingService>();
    std::shared_ptr<GoogleAnalyticsController> controller =
        std::make_shared<GoogleAnalyticsController>(service);
    std::shared_ptr<Level> level = std::make_shared<Level>();
    // Declared last and so destroyed first: a builder still registered at the end of a test goes
    // while the controller is alive.
    std::shared_ptr<GoogleCustomDefinitionBuilder> builder;
};

TEST_F(GoogleAnalyticsControllerTest, ATaskEventCarriesItsIdAndThePlayersStateOnlyWhileTheGameRuns) {
    const TaskEvent task;
    // Fixes the overload: TaskEvent is also a shipment delivery event, and a call with the plain
    // object would be ambiguous.
    const auto& started = static_cast<const Gameplay::Tasks::ITaskStartedAnalyticsEvent&>(task);
    // No builder is registered yet, so the event carries just its own three parameters.
    controller->HandleEvent(started);
    EXPECT_EQ(Last(), R"(task_started [["task_name","foo"],["level",2],["task_id","foo_2"]])");

    StartGameContext();
    controller->HandleEvent(started);
    EXPECT_EQ(Last(), std::string(R"(task_started [["task_name","foo"],["level",2],["task_id","foo_2"],)") +
                          kTen + "]");
    controller->HandleEvent(
        static_cast<const Gameplay::Tasks::IShipmentDeliveryStartedAnalyticsEvent&>(task));
    EXPECT_EQ(
        Last(),
        std::string(R"(timetask_delivery_started [["task_name","Foo"],["level",2],["task_id","foo_2"],)") +
            kTen + "]");

    // After the stop the state must vanish from the event again and not linger from the earlier
    // context.
    StopGameContext();
    controller->HandleEvent(started);
    EXPECT_EQ(Last(), R"(task_started [["task_name","foo"],["level",2],["task_id","foo_2"]])");

    // The rebuilt context reads the state anew.
    level->level = 4;
    // The level was raised while no builder existed, so the 4 below shows that the new one does
    // not reuse the old state.
    StartGameContext();
    controller->HandleEvent(started);
    EXPECT_NE(Last().find(R"(["player_level",4])"), std::string::npos) << Last();
}

TEST_F(GoogleAnalyticsControllerTest, EachEventHasItsNameItsParametersAndTheStateWhereItTakesIt) {
    StartGameContext();
    // Begins with a comma and closes the outer list, so a case that uses it leaves its own list
    // open: [["level",7] plus this text gives the whole parameter list of player_level_reached.
    const std::string ten = std::string(",") + kTen + "]";
    struct Case {
        std::function<void()> raise;
        std::string line;
    };
    // tutorial_begin, shop_ui_action and item_star_level_unlocked are expected without the state
    // although a builder is registered, so adding it is decided event by event.
    const std::vector<Case> cases{
        {[&] {
             controller->HandleEvent(Gameplay::PromptTutorial::TutorialStartedAnalyticsEvent("Tutorial1"));
         },
         R"(tutorial_begin [["tutorial_id","Tutorial1"]])"},
        {[&] {
             controller->HandleEvent(Gameplay::PromptTutorial::TutorialCompletedAnalyticsEvent("Tutorial1"));
         },
         R"(tutorial_complete [["tutorial_id","Tutorial1"])" + ten},
        {[&] { controller->HandleEvent(Shop::ShopUIActionAnalyticsEvent("shop", {}, "open")); },
         R"(shop_ui_action [["context","shop"],["action","open"]])"},
        {[&] {
             // With a category a third parameter follows; without one, as in the case above, the
             // parameter is left out.
             controller->HandleEvent(Shop::ShopUIActionAnalyticsEvent(
                 "shop", Tarnwick::Common::Option<std::string>("gems"), "open"));
         },
         R"(shop_ui_action [["context","shop"],["action","open"],["category","gems"]])"},
        {[&] { controller->HandleEvent(PurchaseEvent(Tarnwick::Common::Option<std::string>("cancelled"))); },
         R"(purchase_action [["context","shop"],["product_id","gems_1"],["product_value","0.99"],)"
         R"(["action","fail"],["fail_reason","cancelled"])" +
             ten},
        {[&] { controller->HandleEvent(PurchaseEvent({})); },
         R"(purchase_action [["context","shop"],["product_id","gems_1"],["product_value","0.99"],["action","fail"])" +
             ten},
        {[&] {
             // Absent data is written out here, unlike an absent category or fail_reason:
             // product_id and currency_code become null and quantity becomes 0.
             controller->HandleEvent(
                 Transaction::TransactionEvent("earn_hc", "reward", {}, {}, "HC", 5.5F, {}, false));
         },
         R"(economy_action [["event_name","earn_hc"],["user_action","reward"],["product_id",null],["quantity",0],)"
         R"(["currency_type","HC"],["currency_amount",5.5],["currency_code",null])" +
             ten},
        {[&] { controller->HandleEvent(Gameplay::Tasks::ShipmentsUnlockedAnalyticsEvent()); },
         R"(unlock_achievement [["achievement_id","Shipments"])" + ten},
        {[&] { controller->HandleEvent(Testing::AdStartWatch("OutOfEnergy", "admob")); },
         R"(ad_impression_manual [["placement","OutOfEnergy"],["ad_type","rewarded_video"],["ad_network","admob"])" +
             ten},
        {[&] {
             controller->HandleEvent(
                 Testing::AdOnPaid(AdValue{"USD", 1500, PrecisionType::Estimated}, "admob", "OutOfEnergy"));
         },
         R"(ad_onpaid [["currency","USD"],["value",1500],["precision","Estimated"],["ad_network","admob"],)"
         R"(["placement","OutOfEnergy"])" +
             ten},
        {[&] { controller->HandleEvent(Items::ItemStarLevelFeatureUnlockedAnalyticsEvent()); },
         "item_star_level_unlocked []"},
        {[&] { controller->HandleEvent(PlayerLevelUpAnalyticsEvent(7)); },
         R"(player_level_reached [["level",7])" + ten},
        {[&] {
             // The identifier is flattened: its user id and its time value become two separate
             // parameters.
             controller->HandleEvent(Teams::Gifting::RequestSendAnalyticsEvent(
                 "Tool2", 3, Teams::Gifting::TeamsGiftingHelpRequestIdentifier{"user-9", 42}));
         },
         R"(teams_gifting_request_send [["item_id","Tool2"],["helps_required",3],)"
         R"(["identifier_requester_user_id","user-9"],["identifier_request_time_value",42])" +
             ten},
        {[&] { controller->HandleEvent(Teams::CancelJoinTeamAnalyticsEvent(FoxDen())); },
         R"(teams_join_cancelled [["team_name","Fox Den"],["team_logo","Fox"],["team_min_level",15],)"
         R"(["team_type","closed"],["tags","2"],["team_member_count",4])" +
             ten},
        {[&] { controller->HandleEvent(Teams::PromoteTeamMemberAnalyticsEvent(FoxDen(), "user-3")); },
         R"(teams_promotion [["team_member_count",4],["promoted_user_id","user-3"])" + ten},
        {[&] {
             // Ninety seconds go out as the floating-point 90.0, while whole numbers such as 21
             // print without a fraction, so the text also checks the type.
             controller->HandleEvent(Vault::UIActionVaultAnalyticsEvent(
                 VaultWithTargets(), Platform::TimeSpan::FromSeconds(90), 21,
                 Vault::VaultAnalyticsUIContext::MapBadge, Vault::VaultAnalyticsUIAction::Purchase));
         },
         R"(vault_ui_action [["remaining_seconds",90.0],["min_target",20],["max_target",25],["gems_count",21],)"
         R"(["context","map_badge"],["action","purchase"])" +
             ten},
    };
    for (const auto& c : cases) {
        c.raise();
        // Looks at the newest line only. A silent event would leave the previous case's line there
        // and fail, as no two neighbouring cases expect the same text.
        EXPECT_EQ(Last(), c.line);
    }
}

TEST_F(GoogleAnalyticsControllerTest, TheConfigurationHashPropertyKeepsAtMostItsFirst36Characters) {
    const std::string forty = "0123456789abcdef0123456789abcdef01234567";
    // Of the 40 characters the last four are cut, a hash of 20 passes unchanged and an empty one
    // sets no property, so three calls leave two entries.
    GoogleAnalyticsInstaller::HandleConfigHashResolved(*controller, {forty});
    GoogleAnalyticsInstaller::HandleConfigHashResolved(*controller, {"0123456789abcdef0123"});
    GoogleAnalyticsInstaller::HandleConfigHashResolved(*controller, {""});
    EXPECT_EQ(service->calls, (std::vector<std::string>{"configHash=" + forty.substr(0, 36),
                                                        "configHash=0123456789abcdef0123"}));
}

TEST_F(GoogleAnalyticsControllerTest, TheBuilderRegistersWithItsContextAndGoesWithIt) {
    const auto recording = std::make_shared<Quillmoor::Testing::RecordingGoogleAnalyticsController>();
    {
        // Lives on the stack and is not disposed by hand, so the end of the block shows that
        // destruction alone removes the registration.
        GoogleCustomDefinitionBuilder scoped(recording, std::make_shared<Resources>(), level,
                                             std::make_shared<EnergyItems>());
        scoped.Initialize();
        ASSERT_EQ(recording->builders.size(), 1U);
        EXPECT_EQ(recording->builders.front(), &scoped);
    }
    EXPECT_TRUE(recording->builders.empty()) << "a builder never outlives its registration";
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Analytics::Google
