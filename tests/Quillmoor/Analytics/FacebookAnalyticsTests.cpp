/*
 * Checks what the Facebook analytics controller turns each game event into: an app event name with
 * typed parameters, or nothing at all. The controller passes the event to a service, which is
 * built on a local social network, and the call ends up as a record in a temporary log.
 * RecordLines gives the records back as a name followed by [parameter, type, value] triples, which
 * the tests compare. The two calls that set state are also checked on the network itself.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "AnalyticsTestSupport.h"
#include "Platform/Services/SocialNetwork/LocalSocialNetwork.h"
#include "Quillmoor/Analytics/DailyPlaytimeAnalyticsEvent.h"
#include "Quillmoor/Analytics/Facebook/FacebookAnalyticsController.h"
#include "Quillmoor/Analytics/Facebook/FacebookAnalyticsService.h"
#include "Quillmoor/Analytics/IPlayerLevelUpAnalyticsEvent.h"
#include "Quillmoor/Analytics/RetentionAnalyticsEvent.h"
#include "Quillmoor/Gameplay/PromptTutorial/ITutorialCompletedAnalyticsEvent.h"
#include "Quillmoor/Gameplay/Tasks/ShipmentsUnlockedAnalyticsEvent.h"
#include "Quillmoor/IAP/IAPSuccessAnalyticsEvent.h"
#include "Quillmoor/Shop/ShopUIActionAnalyticsEvent.h"

namespace Tarnwick::Quillmoor::Analytics::Facebook {
namespace {

using Platform::Services::Ads::AdValue;
using Platform::Services::Ads::PrecisionType;
using Platform::Services::SocialNetwork::LocalSocialNetwork;
using Testing::RecordLines;

class FacebookAnalyticsTest : public ::testing::Test {
protected:
    // Declaration order matters: log needs folder, the service takes network and the controller
    // takes service. Destruction runs the other way round.
    Platform::Testing::TempFolder folder;
    Testing::TemporaryAnalyticsLog log{folder.Path()};
    std::shared_ptr<LocalSocialNetwork> network =
        std::make_shared<LocalSocialNetwork>(LocalSocialNetwork::Options{});
    std::shared_ptr<FacebookAnalyticsService> service = std::make_shared<FacebookAnalyticsService>(network);
    FacebookAnalyticsController controller{service};
};

TEST_F(FacebookAnalyticsTest, EachEventHasItsAppEventNameAndParametersTypedAsGiven) {
    struct Case {
        std::function<void()> raise;
        // Empty: nothing is sent.
        std::string line;
    };
    // Of the three shop actions only the exact open is sent; close and Open leave no record. Some
    // numbers go into the name and not into a parameter: a retention event of 14 becomes
    // retained_d14.
    const std::vector<Case> cases{
        {[&] { controller.HandleEvent(Shop::ShopUIActionAnalyticsEvent("shop", {}, "close")); }, ""},
        {[&] { controller.HandleEvent(Shop::ShopUIActionAnalyticsEvent("shop", {}, "Open")); }, ""},
        {[&] { controller.HandleEvent(Shop::ShopUIActionAnalyticsEvent("shop", {}, "open")); },
         "shop_ui_open []"},
        {[&] { controller.HandleEvent(RetentionAnalyticsEvent(14)); }, "retained_d14 []"},
        {[&] { controller.HandleEvent(DailyPlaytimeAnalyticsEvent(20)); }, "time_spent_20 []"},
        {[&] { controller.HandleEvent(Testing::AdMilestone(10)); }, "ad_impressions_10 []"},
        {[&] { controller.HandleEvent(IAP::IAPSuccessAnalyticsEvent(4.99F)); },
         R"(iap_internal [["purchase_nominal_value_usd","float",4.99]])"},
        {[&] {
             controller.HandleEvent(Gameplay::PromptTutorial::TutorialCompletedAnalyticsEvent("Tutorial1"));
         },
         R"(fb_mobile_tutorial_completion [["fb_content_id","text","Tutorial1"],["fb_success","bool",true]])"},
        {[&] { controller.HandleEvent(PlayerLevelUpAnalyticsEvent(12)); },
         R"(fb_mobile_level_achieved [["fb_level","int",12]])"},
        {[&] { controller.HandleEvent(Gameplay::Tasks::ShipmentsUnlockedAnalyticsEvent()); },
         R"(fb_mobile_achievement_unlocked [["fb_description","text","Shipments"]])"},
        {[&] { controller.HandleEvent(Testing::AdStartWatch("OutOfEnergy", "admob")); },
         R"(AdImpression [["ad_type","text","rewarded_video"],["placement","text","OutOfEnergy"],)"
         R"(["ad_network","text","admob"]])"},
        {[&] {
             // The amount 1500 goes out unscaled as a long, and the precision by name under a type
             // of its own.
             controller.HandleEvent(
                 Testing::AdOnPaid(AdValue{"USD", 1500, PrecisionType::Estimated}, "admob", "OutOfEnergy"));
         },
         R"(ad_onpaid [["currency","text","USD"],["value","long",1500],["precision","precision","Estimated"],)"
         R"(["ad_network","text","admob"],["placement","text","OutOfEnergy"]])"},
    };
    for (const auto& c : cases) {
        // The log keeps the records of earlier cases, so this count is what tells a silent event
        // from one that was sent.
        const auto before = RecordLines("facebook").size();
        c.raise();
        const auto lines = RecordLines("facebook");
        if (c.line.empty()) {
            EXPECT_EQ(lines.size(), before);
        } else {
            // ASSERT ends the test on a wrong count, so back() is neither called on an empty list
            // nor compared with another case's record.
            ASSERT_EQ(lines.size(), before + 1) << c.line;
            EXPECT_EQ(lines.back(), c.line);
        }
    }
    // The purchase logging of the SDK is not used.
    for (const auto& record : Platform::Services::Analytics::AnalyticsLog::RunRecords("facebook")) {
        // This includes the in-app purchase case, which must stay an ordinary app event.
        EXPECT_EQ(record["call"], "LogAppEvent");
    }
}

TEST_F(FacebookAnalyticsTest, TheAnalyticsStartSetsTheMobileUserIdAndAutomaticLogging) {
    controller.SetAnalyticsUserID("user-42");
    controller.SetAutoLogAppEventEnabled(true);
    // Neither call has an event name, so each line starts with the blank that otherwise follows
    // the name. The records keep the order of the calls.
    EXPECT_EQ(RecordLines("facebook"), (std::vector<std::string>{R"( [["user_id","text","user-42"]])",
                                                                 R"( [["enabled","bool",true]])"}));
    // The log shows that the calls were made; the dump shows that their values also arrived in the
    // network.
    const auto state = network->DumpState();
    EXPECT_EQ(state["appEventsUserId"], "user-42");
    EXPECT_TRUE(state["autoLogAppEvents"].get<bool>());
}

TEST_F(FacebookAnalyticsTest, APurchaseLoggedThroughTheServiceCarriesItsAmountAndCurrency) {
    service->LogPurchase(2.5F, "EUR", FacebookAnalyticsService::Parameters{{"pack", std::string("gems_1")}});
    const auto records = Platform::Services::Analytics::AnalyticsLog::RunRecords("facebook");
    // Stops the test before records[0] and front() if nothing was logged.
    ASSERT_EQ(records.size(), 1U);
    EXPECT_EQ(records[0]["call"], "LogPurchase");
    // Amount and currency come first, the caller's own parameters after them.
    EXPECT_EQ(RecordLines("facebook").front(),
              R"( [["amount","float",2.5],["currency","text","EUR"],["pack","text","gems_1"]])");
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Analytics::Facebook
