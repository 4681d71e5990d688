/*
 * Sends analytics through the shop and store controllers and reads the resulting events back from
 * a recording dispatcher. The fixture hands its dispatcher to the controller under test, so
 * whatever a Send call emits can be fetched by event interface with EventsOf. Results come back
 * indexed in the order of the calls, which lets a test pair event i with its i-th send. Optional
 * values are compared as Option, so an absent section or reason is told apart from a present one.
 */
#include <gtest/gtest.h>

#include "Quillmoor/IAP/IAPAnalyticsController.h"
#include "Quillmoor/IAP/IIAPSuccessAnalyticsEvent.h"
#include "Quillmoor/Shop/IProductUIActionAnalyticsEvent.h"
#include "Quillmoor/Shop/IPurchaseActionAnalyticsEvent.h"
#include "Quillmoor/Shop/IShopUIActionAnalyticsEvent.h"
#include "Quillmoor/Shop/ShopAnalyticsController.h"
#include "Support/RecordingAnalytics.h"

namespace Tarnwick::Quillmoor::Shop {
namespace {

using Text = Tarnwick::Common::Option<std::string>;

class ShopAnalyticsTest : public ::testing::Test {
protected:
    std::shared_ptr<Quillmoor::Testing::RecordingAnalytics> dispatcher =
        std::make_shared<Quillmoor::Testing::RecordingAnalytics>();
    // Built from dispatcher, so it must stay declared after it: members are initialised in
    // declaration order.
    ShopAnalyticsController analytics{dispatcher};
};

TEST_F(ShopAnalyticsTest, ShopOpenAndCloseCarryTheSectionOnlyWhenOneWasAsked) {
    analytics.SendOpenShopUIAction("ShopButton", Text("Gems"));
    analytics.SendCloseShopUIAction("ShopButton", Text());
    const auto events = dispatcher->EventsOf<IShopUIActionAnalyticsEvent>();
    // An ASSERT because the lines below index into the vector; a wrong count has to stop the test
    // before events[1] is read.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0]->Context(), "ShopButton");
    EXPECT_EQ(events[0]->Category(), Text("Gems"));
    EXPECT_EQ(events[0]->Action(), "open");
    EXPECT_FALSE(events[1]->Category().HasValue());
    EXPECT_EQ(events[1]->Action(), "close");
}

TEST_F(ShopAnalyticsTest, ProductPopupsNameTheirProductAndCategory) {
    analytics.SendOpenProductUIAction("GemsHUD", "gems_50", "Gems");
    analytics.SendCloseProductUIAction("GemsHUD", "gems_50", "Gems");
    const auto events = dispatcher->EventsOf<IProductUIActionAnalyticsEvent>();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0]->Context(), "GemsHUD");
    EXPECT_EQ(events[0]->Category(), "Gems");
    EXPECT_EQ(events[0]->ProductId(), "gems_50");
    EXPECT_EQ(events[0]->Action(), "open");
    EXPECT_EQ(events[1]->Action(), "close");
}

TEST_F(ShopAnalyticsTest, OnlyAFailedPurchaseCarriesAReason) {
    analytics.SendStartPurchaseAction("ShopButton", "gems_50", "$0.99");
    analytics.SendSuccessPurchaseAction("DeferredPurchase", "gems_50", "$0.99");
    analytics.SendFailPurchaseAction("ShopButton", "gems_50", "$0.99", Text("PaymentDeclined"));
    analytics.SendFailPurchaseAction("ShopButton", "gems_50", "$0.99", Text());
    const auto events = dispatcher->EventsOf<IPurchaseActionAnalyticsEvent>();
    ASSERT_EQ(events.size(), 4u);
    // One row per send above, in the same order. The last two rows are both failures, one with a
    // reason and one without, so a controller that invented a reason for an absent one would fail
    // at index 3.
    const std::vector<std::pair<std::string, Text>> expected{
        {"start", Text()}, {"success", Text()}, {"fail", Text("PaymentDeclined")}, {"fail", Text()}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(events[i]->Action(), expected[i].first) << i;
        EXPECT_EQ(events[i]->FailReason(), expected[i].second) << i;
        EXPECT_EQ(events[i]->ProductID(), "gems_50");
        EXPECT_EQ(events[i]->ProductValue(), "$0.99");
    }
    EXPECT_EQ(events[1]->Context(), "DeferredPurchase");
}

TEST_F(ShopAnalyticsTest, TheStoresNominalValueIsOneEventOfItsOwnKind) {
    IAP::IAPAnalyticsController store(dispatcher);
    store.SendIAPSuccess(4.99F);
    const auto events = dispatcher->EventsOf<IAP::IIAPSuccessAnalyticsEvent>();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_FLOAT_EQ(events[0]->PurchaseNominalValueUSD(), 4.99F);
    // Counts events of every kind, so a second event of another type sent alongside the success
    // would be caught here.
    EXPECT_EQ(dispatcher->Events().size(), 1u);
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Shop
