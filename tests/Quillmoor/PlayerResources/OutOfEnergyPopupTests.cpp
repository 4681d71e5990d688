/*
 * Plays the out-of-energy popup from opening to closing against fake adverts, advert limits, shop,
 * shop units, analytics and back-key input, with the header, effect spawner and popup built by
 * their templates and builders. SetUp leaves the popup set up but inactive; a test then adjusts
 * the fakes, calls Open, presses a button and, where a task was answered, runs a frame so that the
 * popup can react. Outcomes are read from the active states, the recorded events and purchases,
 * and the energy flyers. A last test without the fixture covers the countdown format.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Engine/Time.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/UiFactory.h"
#include "Quillmoor/Gameplay/Settings/GlobalGameConfig.h"
#include "Quillmoor/PlayerResources/OutOfEnergyPopup.h"
#include "Quillmoor/PlayerResources/OutOfEnergyPopupTemplate.h"
#include "Quillmoor/PlayerResources/ResourceManager.h"
#include "Quillmoor/PlayerResources/UI/SimpleResourcePresenter.h"
#include "Quillmoor/Shop/ShopManager.h"
#include "Quillmoor/UI/Common/SpriteCatalog.h"
#include "Quillmoor/UI/Core/AndroidBackButton/AndroidBackButtonController.h"
#include "Quillmoor/UI/Core/AndroidBackButton/IAndroidBackButtonInputController.h"
#include "Quillmoor/UI/IOutOfResourcesPopupAnalyticsEvent.h"
#include "Quillmoor/UI/OutOfResourcesPopupAnalyticsEventFactory.h"
#include "Quillmoor/UI/ResourceHeaderPresenter.h"
#include "Quillmoor/UI/ResourceHeaderTemplate.h"
#include "Quillmoor/VisualEffects/EffectSceneBuilder.h"
#include "Quillmoor/VisualEffects/EffectSpawner.h"
#include "Quillmoor/VisualEffects/Flyer.h"
#include "Support/FakeBackButtonInput.h"
#include "Support/FakeOutOfEnergyServices.h"
#include "Support/UiFixture.h"

namespace Tarnwick::Quillmoor::PlayerResources {
namespace {

using AdStatus = UI::OutOfEnergyPopupAdStatus;
using Shop::ShopPurchaseResult;
using Text = Tarnwick::Common::Option<std::string>;

using BackKey = Tarnwick::Quillmoor::Testing::FakeBackButtonInput;

// Keeps the events in the order they were sent. The tests compare the complete list of actions, so
// an extra event fails them just as a missing one does.
class RecordingAnalytics final : public UI::IOutOfResourcesPopupAnalyticsController {
public:
    void SendOutOfResourcesPopupAnalyticsEvent(
        std::shared_ptr<const UI::IOutOfResourcesPopupAnalyticsEvent> analyticsEvent) override {
        sent.push_back(std::move(analyticsEvent));
    }
    // "open", "close" or "click Product" / "click Ads" per event.
    [[nodiscard]] std::vector<std::string> Actions() const {
        std::vector<std::string> actions;
        for (const auto& event : sent) {
            // A target is appended after a space: action "click" with target "Ads" gives "click
            // Ads", while "open" without a target stays "open". An event without an action shows
            // up as "?".
            actions.push_back(event->Action().GetOrElse("?") +
                              event->Target().Match([](const std::string& t) { return " " + t; },
                                                    [] { return std::string(); }));
        }
        return actions;
    }
    // Holds whole events, so that tests can also read the cost and the advert flag. Tests that
    // open the popup repeatedly clear it at the start of each round.
    std::vector<std::shared_ptr<const UI::IOutOfResourcesPopupAnalyticsEvent>> sent;
};

// The scene's shop, answering every purchase with `answer` and recording what it was asked.
class FakeShop final : public Shop::ShopManager {
public:
    using Shop::ShopManager::MakePurchase;
    // Returns a task that is already completed, so a purchase is never left pending. The
    // using-declaration above keeps the base class's other overloads visible, which this override
    // would otherwise hide.
    Platform::Async::Task<ShopPurchaseResult> MakePurchase(UnitPtr unit, Text userAction,
                                                           Platform::Async::CancellationToken) override {
        units.push_back(std::move(unit));
        userActions.push_back(userAction.GetOrElse("<none>"));
        return Platform::Async::Task<ShopPurchaseResult>::FromResult(answer);
    }
    // Read when a purchase is made, so a test can change it between two purchases on the same
    // shop.
    ShopPurchaseResult answer = ShopPurchaseResult::Success;
    std::vector<UnitPtr> units;
    std::vector<std::string> userActions;
};

// The popup as the main scene builds it, over a header band and the effect spawner, with fakes of the
// adverts, their limits, the shop and analytics.
class OutOfEnergyPopupTest : public Platform::Testing::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        auto& band = Platform::Ui::UiFactory::CreateRect(Root(), "ResourceHeader", {1080, 200});
        band.Set({0, 1}, {1, 1}, {0.5F, 1}, {0, 0}, {0, 200});
        // The empty deleter makes this a borrowed pointer: the component lives on the band's game
        // object, and deleting it here too would destroy it twice. The shop and the spawner are
        // passed to the popup in the same way.
        header = std::shared_ptr<UI::ResourceHeaderPresenter>(
            &UI::ResourceHeaderTemplate::Build(band.GetGameObject()), [](UI::ResourceHeaderPresenter*) {});
        auto* effects = Platform::Engine::GameObject::Create("Effects");
        // Kept inactive until the builder has finished, so that the spawner is activated with its
        // scene already in place.
        effects->SetActive(false);
        spawner = &effects->AddComponent<VisualEffects::EffectSpawner>();
        VisualEffects::EffectSceneBuilder::Build(*spawner, GetCanvas());
        effects->SetActive(true);
        shop = &Platform::Engine::GameObject::Create("Shop")->AddComponent<FakeShop>();

        // The identifier must match the unit added on the next line, since the popup finds the
        // pack to sell through it. That unit costs 20 and holds 100 energy, the numbers the
        // purchase test expects.
        config->OutOfEnergyShopIdentifier = "Energy100";
        energyUnit = units->Add("Energy100", "HC", 20, 100);
        backButton = std::make_shared<AndroidBackButton::AndroidBackButtonController>(backKey);
        backButton->Initialize();
        popup = &OutOfEnergyPopupTemplate::Build(
            Root(), UI::SpriteCatalog::Create({{"EN", Platform::Ui::Sprite::Create("Resources/Energy")}}));
        // Hidden before Setup, so that each test decides when the popup opens and can prepare the
        // fakes first.
        popup->GetGameObject().SetActive(false);
        // The event factory gets the same config, units and adverts as the popup, so a change to
        // one of these fakes reaches both the view and the events.
        popup->Setup(
            adLimits, ads, backButton, config, header, units, analytics,
            std::make_shared<UI::OutOfResourcesPopupAnalyticsEventFactory>(config, units, ads),
            std::shared_ptr<Shop::IShopManager>(shop, [](Shop::IShopManager*) {}),
            std::shared_ptr<VisualEffects::IEffectSpawner>(spawner, [](VisualEffects::IEffectSpawner*) {}));
        LayOut();
    }
    void TearDown() override {
        // The time scale is global and the cooldown test raises it to 50. Resetting it here also
        // covers a test that stopped early, so later tests run at normal speed.
        Platform::Engine::Time::SetTimeScale(1);
        backButton->Dispose();
        Platform::Engine::Resources::Clear();
        UiFixture::TearDown();
    }

    // Activating the object is what opens the popup: the view is refreshed and the "open" event
    // sent. It can be repeated after a close, which the looping tests rely on.
    void Open() {
        popup->GetGameObject().SetActive(true);
        LayOut();
    }
    // TWDebug's errors arrive as exceptions.
    [[nodiscard]] int Errors(std::string_view text) {
        return Logs().Count(Platform::Engine::LogType::Exception, text) +
               Logs().Count(Platform::Engine::LogType::Error, text);
    }
    [[nodiscard]] bool IsOpen() const { return popup->GetGameObject().ActiveSelf(); }
    [[nodiscard]] bool AdOfferShown() const { return popup->WatchAdButtonGroup->ActiveSelf(); }
    [[nodiscard]] bool CooldownShown() const { return popup->OutOfAdsGroup->ActiveSelf(); }
    [[nodiscard]] std::string Countdown() const { return popup->ResetTimeText->GetText(); }
    [[nodiscard]] std::vector<Flyer*> EnergyFlyers() const {
        std::vector<Flyer*> energy;
        // The spawner may hold flyers of other types, so only those carrying the energy id are
        // collected. An empty result means that no energy was sent flying.
        for (Flyer* flyer : spawner->Flyers()) {
            if (flyer->Type() == ResourceManager::EnergyId) {
                energy.push_back(flyer);
            }
        }
        return energy;
    }

    // The fakes exist before SetUp and are shared with the popup, so a test may change them before
    // Open or while the popup is showing.
    std::shared_ptr<Testing::FakeAdLimits> adLimits = std::make_shared<Testing::FakeAdLimits>();
    std::shared_ptr<Testing::FakeOutOfEnergyAds> ads = std::make_shared<Testing::FakeOutOfEnergyAds>();
    std::shared_ptr<Testing::FakeShopUnits> units = std::make_shared<Testing::FakeShopUnits>();
    std::shared_ptr<Gameplay::Settings::GlobalGameConfig> config =
        std::make_shared<Gameplay::Settings::GlobalGameConfig>();
    std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
    std::shared_ptr<BackKey> backKey = std::make_shared<BackKey>();
    std::shared_ptr<AndroidBackButton::AndroidBackButtonController> backButton;
    std::shared_ptr<UI::ResourceHeaderPresenter> header;
    std::shared_ptr<Shop::ShopDataVariables> energyUnit;
    // These three point to components owned by their game objects. They are null until SetUp fills
    // them and must not be deleted here.
    VisualEffects::EffectSpawner* spawner = nullptr;
    FakeShop* shop = nullptr;
    OutOfEnergyPopup* popup = nullptr;
};

TEST_F(OutOfEnergyPopupTest, OpeningShowsTheEnergyPriceAndSendsTheOpenEvent) {
    // Takes the place of the unit's own price of 20. Seeing 25 in both the label and the event
    // shows that they use the same looked-up cost.
    units->costs["Energy100"] = 25;
    Open();
    EXPECT_EQ(popup->priceText->GetText(), "25");
    EXPECT_EQ(analytics->Actions(), std::vector<std::string>{"open"});
    EXPECT_FALSE(analytics->sent[0]->IsAdAvailable());
    EXPECT_EQ(analytics->sent[0]->ProductCost(), 25.0F);
    EXPECT_TRUE(shop->units.empty()) << "nothing is bought by opening";
}

TEST_F(OutOfEnergyPopupTest, AnAdvertNotLoadedHidesBothOffersEvenDuringACooldown) {
    // Without a loaded advert the status is NotAvailable, even with 299 seconds of cooldown left.
    // The missing advert is therefore decided before the cooldown, and no countdown appears for an
    // offer that could not follow it.
    adLimits->StartCooldown(299);
    Open();
    EXPECT_EQ(popup->CurrentAdStatus(), AdStatus::NotAvailable);
    EXPECT_FALSE(AdOfferShown());
    EXPECT_FALSE(CooldownShown());
}

TEST_F(OutOfEnergyPopupTest, TheCooldownCountsDownAndTheAdvertComesBackWithoutReopening) {
    ads->loaded = true;
    // 4 * 60 + 59 is 299 seconds, which the countdown shows as "00h 04m 59s".
    adLimits->StartCooldown(4 * 60 + 59);
    Open();
    EXPECT_EQ(popup->CurrentAdStatus(), AdStatus::Cooldown);
    EXPECT_TRUE(CooldownShown());
    EXPECT_FALSE(AdOfferShown());
    EXPECT_EQ(Countdown(), "00h 04m 59s");
    RunFrames(70);  // a little over a second
    // Two seconds lower although little more than one has passed: 299 minus a bit over 1 leaves
    // 297 and a fraction, and the fraction is dropped, giving 4 minutes 57.
    EXPECT_EQ(Countdown(), "00h 04m 57s");

    Platform::Engine::Time::SetTimeScale(50);
    // The faster clock lets the remaining minutes pass in few frames. The frame limit ends the
    // loop should the cooldown never run out, and the status check after it then fails.
    for (int frame = 0; frame < 2000 && popup->CurrentAdStatus() == AdStatus::Cooldown; ++frame) {
        RunFrame();
    }
    EXPECT_EQ(popup->CurrentAdStatus(), AdStatus::Available);
    EXPECT_TRUE(AdOfferShown());
    EXPECT_FALSE(CooldownShown());
    EXPECT_EQ(popup->AdRewardView->Amount->GetText(), "30") << "the refill advert's energy";
    EXPECT_EQ(popup->WatchAdButtonIcon->GetSprite(), popup->WatchAdIcon);
    EXPECT_EQ(analytics->Actions(), std::vector<std::string>{"open"}) << "not opened again";
}

TEST_F(OutOfEnergyPopupTest, AnAdvertClickWhileItIsNotAvailableLogsAndRefreshesTheView) {
    ads->loaded = true;
    Open();
    ASSERT_TRUE(AdOfferShown());
    ads->loaded = false;  // unloaded while the popup was open
    // The button is still visible from when the advert was loaded, so the popup has to check the
    // status again on the click. It then logs, hides the offer and neither shows an advert nor
    // sends a click event.
    popup->WatchAdButton->Press();
    EXPECT_EQ(Errors("Ad Watch button was not valid when clicked."), 1);
    EXPECT_FALSE(AdOfferShown());
    EXPECT_EQ(ads->shown, 0);
    EXPECT_EQ(analytics->Actions(), std::vector<std::string>{"open"});
}

TEST_F(OutOfEnergyPopupTest, ARewardedAdvertFliesItsEnergyAndClosesWithoutACloseEvent) {
    ads->loaded = true;
    Open();
    popup->WatchAdButton->Press();
    EXPECT_EQ(ads->shown, 1);
    // The click is reported when the advert starts, before its outcome is known.
    EXPECT_EQ(analytics->Actions(), (std::vector<std::string>{"open", "click Ads"}));
    // Completes the advert as rewarded with 30 energy. The frame after it lets the popup continue,
    // close and send one energy flyer with that amount.
    ads->answer.TrySetResult({true, 30});
    RunFrame();
    EXPECT_FALSE(IsOpen());
    ASSERT_EQ(EnergyFlyers().size(), 1u);
    EXPECT_EQ(EnergyFlyers()[0]->AmountOfParticles(), 30);
    EXPECT_EQ(analytics->Actions(), (std::vector<std::string>{"open", "click Ads"}));
}

TEST_F(OutOfEnergyPopupTest, ADeclinedAdvertLeavesThePopupOpen) {
    ads->loaded = true;
    Open();
    popup->WatchAdButton->Press();
    // An advert that ends without a reward changes nothing on screen: the popup stays open for
    // another choice and no energy flies.
    ads->answer.TrySetResult({false, 0});
    RunFrame();
    EXPECT_TRUE(IsOpen());
    EXPECT_TRUE(EnergyFlyers().empty());
}

TEST_F(OutOfEnergyPopupTest, TheCloseButtonAndTheBackButtonCloseWithTheCloseEvent) {
    for (const bool back : {false, true}) {
        // The recorder and the popup are shared by both rounds, so the first round's events have
        // to go before the second is compared.
        analytics->sent.clear();
        Open();
        if (back) {
            backButton->HandleAndroidBackButtonPressed();
        } else {
            popup->CloseButton->Press();
        }
        EXPECT_FALSE(IsOpen()) << back;
        EXPECT_EQ(analytics->Actions(), (std::vector<std::string>{"open", "close"})) << back;
    }
    // Pressed once more with the popup closed: the count stays at the two events of the last
    // round, so closing must also end the popup's hold on the back button.
    backButton->HandleAndroidBackButtonPressed();
    EXPECT_EQ(analytics->sent.size(), 2u) << "a closed popup no longer takes the back button";
}

TEST_F(OutOfEnergyPopupTest, ABoughtEnergyPackFliesFromTheBuyWidgetAndClosesWithoutACloseEvent) {
    Open();
    popup->BuyEnergyButton->Press();
    RunFrame();
    ASSERT_EQ(shop->units.size(), 1u);
    // Compares pointers, so the shop has to receive the very unit that SetUp registered, not an
    // equal copy.
    EXPECT_EQ(shop->units[0], energyUnit);
    EXPECT_EQ(shop->userActions[0], "EnergyOOE");
    EXPECT_EQ(analytics->Actions(), (std::vector<std::string>{"open", "click Product"}));
    // No cost is overridden in this test, so the event carries the unit's own price of 20.
    EXPECT_EQ(analytics->sent[1]->ProductCost(), 20.0F);
    EXPECT_FALSE(IsOpen());
    ASSERT_EQ(EnergyFlyers().size(), 1u);
    EXPECT_EQ(EnergyFlyers()[0]->AmountOfParticles(), 100) << "the unit's item count";
}

TEST_F(OutOfEnergyPopupTest, ARefusedPurchaseClosesThePopupWithoutAnEvent) {
    // Both refusals are expected to end alike, whether the player lacks the means or the purchase
    // itself fails.
    for (const auto refusal : {ShopPurchaseResult::NotEnoughResources, ShopPurchaseResult::Failure}) {
        analytics->sent.clear();
        shop->answer = refusal;
        Open();
        popup->BuyEnergyButton->Press();
        RunFrame();
        EXPECT_FALSE(IsOpen());
        // The "click Product" event belongs to a successful purchase: after a refusal the list
        // holds "open" alone, without even a "close".
        EXPECT_EQ(analytics->Actions(), std::vector<std::string>{"open"});
        EXPECT_TRUE(EnergyFlyers().empty());
    }
}

TEST_F(OutOfEnergyPopupTest, AnUnknownEnergyUnitIsNotBoughtAndThePopupCloses) {
    // Changed after Setup and still effective, because the popup shares the config object. No unit
    // has this identifier, so the purchase stops before the shop is asked, and the error names the
    // identifier.
    config->OutOfEnergyShopIdentifier = "Energy999";
    Open();
    popup->BuyEnergyButton->Press();
    RunFrame();
    EXPECT_TRUE(shop->units.empty());
    EXPECT_EQ(Errors("Out-of-energy shop unit 'Energy999' not found"), 1);
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(analytics->Actions(), std::vector<std::string>{"open"});
}

TEST_F(OutOfEnergyPopupTest, AnUnknownAdvertStateHidesBothOffersAndSaysSo) {
    Open();
    // The cast produces a status the popup has no view for, which reaches its fallback: both
    // groups are hidden and the number 7 appears in the error.
    popup->SetAdVisualizationState(static_cast<AdStatus>(7));
    EXPECT_FALSE(AdOfferShown());
    EXPECT_FALSE(CooldownShown());
    EXPECT_EQ(Errors("Ad state visualization is not implemented for 7"), 1);
}

TEST_F(OutOfEnergyPopupTest, TheEnergyFillAmountIsTheRefillSettingsOrNothing) {
    EXPECT_EQ(popup->GetEnergyFillAmount(), 30);
    // A refill setting of -1 has to read as 0, so that a negative amount is never offered as a
    // reward. The fake's initial setting gives the 30 checked above.
    adLimits->energyRefillAmount = -1;
    EXPECT_EQ(popup->GetEnergyFillAmount(), 0);
}

TEST(OutOfEnergyPopupResetTime, ShowsHoursOfTheDayMinutesAndSeconds) {
    // The four-argument span is 1 day, 2 hours, 3 minutes and 4 seconds. It shows as "02h 03m
    // 04s", not as 26 hours, because the day is left out.
    const std::vector<std::pair<Platform::TimeSpan, std::string>> cases{
        {Platform::TimeSpan(0, 4, 59), "00h 04m 59s"},
        {Platform::TimeSpan(0, 0, 0), "00h 00m 00s"},
        {Platform::TimeSpan(1, 2, 3, 4), "02h 03m 04s"},
        {Platform::TimeSpan(23, 59, 59), "23h 59m 59s"}};
    for (const auto& [span, text] : cases) {
        EXPECT_EQ(OutOfEnergyPopup::FormatResetTime(span), text);
    }
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::PlayerResources
