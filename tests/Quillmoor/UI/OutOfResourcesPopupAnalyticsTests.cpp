/*
 * Checks the analytics events that describe the out-of-coins and out-of-energy popups. The factory
 * builds an event from a type plus either the figures passed in, for coins, or the configured shop
 * unit and the advert state, for energy. The last test goes through the installer and follows an
 * event from the container's factory and controller to a recording dispatcher; the others call the
 * factory directly.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/Di/Container.h"
#include "Quillmoor/Gameplay/Settings/GlobalGameConfig.h"
#include "Quillmoor/UI/IOutOfResourcesPopupAnalyticsEvent.h"
#include "Quillmoor/UI/OutOfResourcesPopupAnalyticsController.h"
#include "Quillmoor/UI/OutOfResourcesPopupAnalyticsEventFactory.h"
#include "Quillmoor/UI/OutOfResourcesPopupInstaller.h"
#include "Support/FakeOutOfEnergyServices.h"
#include "Support/RecordingAnalytics.h"

namespace Tarnwick::Quillmoor::UI {
namespace {

using Text = Tarnwick::Common::Option<std::string>;
using Type = OutOfResourcesAnalyticsEventType;

class OutOfResourcesPopupAnalyticsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The factory member already exists when this runs, so it has to read the identifier and
        // the shop entry while creating an event, not in its constructor. The 100 comes back as
        // AmountFromProduct().
        config->OutOfEnergyShopIdentifier = "Energy100";
        shop->Add("Energy100", "HC", 20, 100);
    }

    std::shared_ptr<Gameplay::Settings::GlobalGameConfig> config =
        std::make_shared<Gameplay::Settings::GlobalGameConfig>();
    std::shared_ptr<Testing::FakeShopUnits> shop = std::make_shared<Testing::FakeShopUnits>();
    std::shared_ptr<Testing::FakeOutOfEnergyAds> ads = std::make_shared<Testing::FakeOutOfEnergyAds>();
    // Declared last because members are initialised in order and the factory takes the three
    // pointers above.
    OutOfResourcesPopupAnalyticsEventFactory factory{config, shop, ads};
};

TEST_F(OutOfResourcesPopupAnalyticsTest, AnOutOfCoinsProductClickCarriesThePriceAndTheMissingCoins) {
    // The coin figures come from the caller and not from the shop: 12 returns as a cost of 12.0
    // and 300 as the amount. The advert side stays empty, with no availability and an amount of 0.
    const auto event = factory.CreateOutOfCoinsAnalyticsEvent(Type::Product, 12, 300, false);
    EXPECT_EQ(event->Category(), "Coins");
    EXPECT_EQ(event->Context(), "OutOfCoinsPopup");
    EXPECT_EQ(event->Action(), Text("click"));
    EXPECT_EQ(event->Target(), Text("Product"));
    EXPECT_FALSE(event->IsAdAvailable());
    EXPECT_FALSE(event->IsProductAvailable());
    EXPECT_EQ(event->ProductID(), "Coins");
    EXPECT_EQ(event->ProductCurrencyType(), "HC");
    EXPECT_EQ(event->ProductCost(), 12.0F);
    EXPECT_EQ(event->AmountFromProduct(), 300);
    EXPECT_EQ(event->AmountFromAd(), 0);
}

TEST_F(OutOfResourcesPopupAnalyticsTest, AnOutOfEnergyOpenDuringACooldownReadsTheEnergyUnitNow) {
    // Set after the factory was built, so a price cached at construction would fail the 27.5 check
    // below.
    shop->costs["Energy100"] = 27.5F;  // bought before: the price has risen
    const auto event =
        factory.CreateOutOfEnergyAnalyticsEvent(Type::Open, OutOfEnergyPopupAdStatus::Cooldown);
    EXPECT_EQ(event->Category(), "Energy");
    EXPECT_EQ(event->Context(), "OutOfEnergyPopup");
    EXPECT_EQ(event->Action(), Text("open"));
    EXPECT_FALSE(event->Target().HasValue());
    EXPECT_FALSE(event->IsAdAvailable());
    EXPECT_TRUE(event->IsProductAvailable());
    EXPECT_EQ(event->ProductID(), "Energy100");
    EXPECT_EQ(event->ProductCurrencyType(), "HC");
    EXPECT_EQ(event->ProductCost(), 27.5F);
    EXPECT_EQ(event->AmountFromProduct(), 100);
    // The advert's amount is reported even during a cooldown, when IsAdAvailable() is false: the
    // two answers are independent.
    EXPECT_EQ(event->AmountFromAd(), 30);

    EXPECT_TRUE(factory.CreateOutOfEnergyAnalyticsEvent(Type::Ad, OutOfEnergyPopupAdStatus::Available)
                    ->IsAdAvailable());
}

TEST_F(OutOfResourcesPopupAnalyticsTest, EachEventTypeHasItsActionAndTarget) {
    struct Case {
        Type type;
        Text action;
        Text target;
    };
    // Product and Ad share the click action and differ in the target. The value 9 matches none of
    // the types listed here and must give neither action nor target.
    const std::vector<Case> cases{{Type::Open, Text("open"), Text()},
                                  {Type::Close, Text("close"), Text()},
                                  {Type::Product, Text("click"), Text("Product")},
                                  {Type::Ad, Text("click"), Text("Ads")},
                                  {static_cast<Type>(9), Text(), Text()}};
    for (const auto& c : cases) {
        // Both creators have to agree on the mapping, so each type goes through both.
        const auto energy =
            factory.CreateOutOfEnergyAnalyticsEvent(c.type, OutOfEnergyPopupAdStatus::NotAvailable);
        const auto coins = factory.CreateOutOfCoinsAnalyticsEvent(c.type, 1, 40, true);
        for (const auto& event : {energy, coins}) {
            EXPECT_EQ(event->Action(), c.action) << static_cast<int>(c.type);
            EXPECT_EQ(event->Target(), c.target) << static_cast<int>(c.type);
        }
    }
}

TEST_F(OutOfResourcesPopupAnalyticsTest, AnUnknownEnergyUnitReportsItsIdWithoutPriceOrAmount) {
    // The fixture adds no shop entry for this identifier. The event is still built and keeps the
    // ID, with cost and amount at 0, so a missing unit does not stop the report.
    config->OutOfEnergyShopIdentifier = "Energy999";
    const auto event =
        factory.CreateOutOfEnergyAnalyticsEvent(Type::Close, OutOfEnergyPopupAdStatus::NotAvailable);
    EXPECT_EQ(event->ProductID(), "Energy999");
    EXPECT_EQ(event->ProductCurrencyType(), "");
    EXPECT_EQ(event->ProductCost(), 0.0F);
    EXPECT_EQ(event->AmountFromProduct(), 0);
}

TEST_F(OutOfResourcesPopupAnalyticsTest, TheInstalledControllerSendsEventsUnderTheirInterface) {
    auto container = Platform::Di::Container::Create();
    auto dispatcher = std::make_shared<Quillmoor::Testing::RecordingAnalytics>();
    container->Bind<Analytics::IAnalyticsController>().FromInstance(dispatcher);
    container->Bind<Gameplay::Settings::GlobalGameConfig>().FromInstance(config);
    // The fake is bound under its base class. No advert service is bound beside it, so the factory
    // has to cope without one.
    container->Bind<Shop::ShopAggregate>().FromInstance(std::shared_ptr<Shop::ShopAggregate>(shop));
    container->Install<OutOfResourcesPopupInstaller>();
    auto controller = container->Resolve<IOutOfResourcesPopupAnalyticsController>();
    // Two lookups must give the same controller, so the installer has to register it as shared.
    EXPECT_EQ(controller, container->Resolve<IOutOfResourcesPopupAnalyticsController>());
    auto events = container->Resolve<IOutOfResourcesPopupAnalyticsEventFactory>();

    controller->SendOutOfResourcesPopupAnalyticsEvent(
        events->CreateOutOfEnergyAnalyticsEvent(Type::Product, OutOfEnergyPopupAdStatus::NotAvailable));
    // Events are looked up by interface type, the type the controller has to send them under. The
    // size is asserted before sent[0] is read.
    const auto sent = dispatcher->EventsOf<IOutOfResourcesPopupAnalyticsEvent>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->Target(), Text("Product"));
    // The fixture's own factory, which has the advert fake, reports 30 for this amount in the
    // cooldown test; here it falls to 0.
    EXPECT_EQ(sent[0]->AmountFromAd(), 0) << "no advert controller is bound";
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::UI
