/*
 * Exercises the offer to cover missing coins with gems, in two forms: ShowNotEnoughCoins converts
 * as soon as the offer is confirmed, while the deferred form returns a result that
 * HandleConversion applies later. A fake screen controller answers the offer at once, so the flow
 * can be checked without running frames. Gems and coins live in one in-memory save, and the
 * transaction events, analytics events and requests for missing gems are recorded. The tests
 * compare those records with the balances, above all to show that gems and coins change together
 * or not at all.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"
#include "Quillmoor/Gameplay/Settings/GlobalGameConfig.h"
#include "Quillmoor/PlayerResources/CoinToGemConversionConfig.h"
#include "Quillmoor/PlayerResources/CoinsToGemsConverter.h"
#include "Quillmoor/PlayerResources/NotEnoughCoinsController.h"
#include "Quillmoor/PlayerResources/PlayerResourceProvider.h"
#include "Quillmoor/PlayerResources/ResourceController.h"
#include "Quillmoor/PlayerResources/ResourceManager.h"
#include "Quillmoor/Shop/UI/NotEnoughCoinsUIHandle.h"
#include "Quillmoor/Shop/UI/NotEnoughCoinsUIRoot.h"
#include "Quillmoor/Transaction/TransactionEventFactory.h"
#include "Quillmoor/UI/IOutOfResourcesPopupAnalyticsEvent.h"
#include "Quillmoor/UI/OutOfResourcesPopupAnalyticsEventFactory.h"
#include "ResourceTestSupport.h"
#include "Support/FakeOutOfEnergyServices.h"
#include "Support/ShopFlowStub.h"

namespace Tarnwick::Quillmoor::PlayerResources {
namespace {

using Shop::NotEnoughCoinsUIResult;
using Result = OutOfResourcesResult;
using MissingResources = std::vector<std::pair<std::string, int32_t>>;

// Answers the offer screen with `answer` (none: leaves it waiting) and keeps what it was shown.
class AnsweringUIRoots final : public Tarnwick::UI::IUIRootController {
public:
    [[nodiscard]] bool HasAnyBlockingUI() const override { return false; }
    // Records the request before answering it. The result is set before the handle is completed,
    // so that whoever waits for completion finds an answer. With a null answer the handle stays
    // open.
    void Show(ShowUIRequest request) override {
        shown.push_back(std::dynamic_pointer_cast<Shop::NotEnoughCoinsUIHandle>(request.handle));
        names.emplace_back(request.rootTypeName);
        blocking.push_back(request.isBlocking);
        if (answer != nullptr) {
            // This is a cast to a reference, so a handle without this result type throws
            // std::bad_cast instead of being skipped silently.
            dynamic_cast<Tarnwick::UI::IUIHandleWithResult<const NotEnoughCoinsUIResult*>&>(*request.handle)
                .SetResult(answer);
            request.handle->SetComplete();
        }
    }
    // Confirms unless a test says otherwise. The answer is read when Show is called, so it has to
    // be changed before the offer is made.
    const NotEnoughCoinsUIResult* answer = NotEnoughCoinsUIResult::CONFIRM;
    std::vector<std::shared_ptr<Shop::NotEnoughCoinsUIHandle>> shown;
    std::vector<std::string> names;
    std::vector<bool> blocking;
};

class RecordingShortfalls final : public Testing::ShopFlowStub {
public:
    // Keeps what was asked for and reports that the player still has too little. No gems are
    // added, so an offer that ends up here can't succeed afterwards.
    Platform::Async::Task<Result> ShowOutOfResourcesFlow(MissingResources missing, bool,
                                                         Platform::Async::CancellationToken) override {
        asked.push_back(std::move(missing));
        co_return Result::StillNotEnoughCoins;
    }
    std::vector<MissingResources> asked;
};

class RecordingOffersAnalytics final : public UI::IOutOfResourcesPopupAnalyticsController {
public:
    void SendOutOfResourcesPopupAnalyticsEvent(
        std::shared_ptr<const UI::IOutOfResourcesPopupAnalyticsEvent> analyticsEvent) override {
        sent.push_back(std::move(analyticsEvent));
    }
    // An event without an action appears as "?", so it still takes its place in the list and makes
    // a comparison fail.
    [[nodiscard]] std::vector<std::string> Actions() const {
        std::vector<std::string> actions;
        for (const auto& event : sent) {
            actions.push_back(event->Action().GetOrElse("?"));
        }
        return actions;
    }
    std::vector<std::shared_ptr<const UI::IOutOfResourcesPopupAnalyticsEvent>> sent;
};

// The controller over the real balances, resource controller, transaction events and scene resource
// manager; rows (0, 0), (1000, 20), (5000, 60), so 500 missing coins cost 10 gems.
class NotEnoughCoinsControllerTest : public ::testing::Test {
protected:
    // Starts with no coins and 30 gems, enough for the 10 gems that 500 coins cost but not for the
    // 36 that 3000 cost.
    void SetUp() override {
        saves->General().SetCoins(0);
        saves->General().SetGems(30);
        manager = &Platform::Engine::GameObject::Create("Resources")->AddComponent<ResourceManager>();
        // The last argument is the recorder of shortfalls, which is how requests for missing gems
        // reach the tests. Of the other services only the saves and the provider are given.
        manager->Setup(saves, nullptr, provider, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                       nullptr, nullptr, nullptr, nullptr, nullptr, shortfalls);
        std::vector<std::shared_ptr<const ICoinToGemConversionConfig>> rows{
            std::make_shared<const CoinToGemConversionConfig>(0, 0),
            std::make_shared<const CoinToGemConversionConfig>(1000, 20),
            std::make_shared<const CoinToGemConversionConfig>(5000, 60)};
        converter = std::make_shared<CoinsToGemsConverter>(std::make_shared<CoinToGemConversionTable>(rows));
        // Comes last, since the controller takes the converter when it is built.
        Make();
    }
    // The scene object isn't owned by the fixture's shared pointers, so it is destroyed by hand,
    // and the component that manager points to goes with it.
    void TearDown() override { Platform::Engine::Object::DestroyImmediate(&manager->GetGameObject()); }

    // Separate from SetUp so that a test can replace the converter and build the controller anew.
    // Assigning to converter alone would not affect a controller that already exists.
    void Make() {
        controller = std::make_shared<NotEnoughCoinsController>(
            screens, converter, provider, resources, events, transactions,
            std::make_shared<UI::OutOfResourcesPopupAnalyticsEventFactory>(
                std::make_shared<Gameplay::Settings::GlobalGameConfig>(),
                std::make_shared<Testing::FakeShopUnits>(), nullptr),
            analytics);
    }
    // The offer has to be complete on return, because the fake screen answers within Show. With a
    // null answer this expectation would fail.
    Result Immediate(int32_t missing) {
        auto offer = controller->ShowNotEnoughCoins({}, missing);
        EXPECT_TRUE(offer.IsCompleted());
        return offer.Result();
    }
    // The same for the deferred form. The result carries the gem price and the coins, which
    // HandleConversion needs later.
    CoinsConversionResult Deferred(int32_t missing) {
        auto offer = controller->ShowNotEnoughCoinsWithDeferredConversion({}, missing);
        EXPECT_TRUE(offer.IsCompleted());
        return offer.Result();
    }
    int32_t Gems() { return saves->General().Gems(); }
    int32_t Coins() { return saves->General().Coins(); }
    // Turns each event into one line of name, user action, currency and amount, in the order of
    // confirmation, such as "spend_hc CoinsOOC HC 10". The amount is cut to a whole number.
    [[nodiscard]] std::vector<std::string> Confirmed() const {
        std::vector<std::string> names;
        for (const auto& event : transactions->confirmed) {
            names.push_back(event->EventName() + " " + event->UserAction() + " " + event->CurrencyType() +
                            " " + std::to_string(static_cast<int>(event->CurrencyAmount())));
        }
        return names;
    }

    // Declared before the provider and the resource controller, which are built from it. Both work
    // on this one save, so a payment shows up at once in Gems() and Coins().
    std::shared_ptr<Tests::MemorySaveController> saves = std::make_shared<Tests::MemorySaveController>();
    std::shared_ptr<PlayerResourceProvider> provider = std::make_shared<PlayerResourceProvider>(saves);
    std::shared_ptr<Tests::RecordingTransactionController> transactions =
        std::make_shared<Tests::RecordingTransactionController>();
    std::shared_ptr<ResourceController> resources =
        std::make_shared<ResourceController>(saves, transactions, provider);
    std::shared_ptr<Transaction::TransactionEventFactory> events =
        std::make_shared<Transaction::TransactionEventFactory>();
    std::shared_ptr<AnsweringUIRoots> screens = std::make_shared<AnsweringUIRoots>();
    std::shared_ptr<RecordingShortfalls> shortfalls = std::make_shared<RecordingShortfalls>();
    std::shared_ptr<RecordingOffersAnalytics> analytics = std::make_shared<RecordingOffersAnalytics>();
    // Left empty here and filled in SetUp, the converter first and then the controller through
    // Make.
    std::shared_ptr<ICoinsToGemsConverter> converter;
    std::shared_ptr<NotEnoughCoinsController> controller;
    ResourceManager* manager = nullptr;
};

// For 500 coins the price is 10, so 30 gems become 20. The spend is confirmed before the gain, and
// both carry the same user action. The analytics "open" event already tells whether the gems
// suffice, and the "click" event holds the price and the coins.
TEST_F(NotEnoughCoinsControllerTest, AConfirmedOfferPaysTheGemsAndGainsTheMissingCoins) {
    EXPECT_EQ(Immediate(500), Result::CoinsRefilledWithGems);
    ASSERT_EQ(screens->names, std::vector<std::string>{"NotEnoughCoinsUIRoot"});
    EXPECT_TRUE(screens->blocking[0]);
    EXPECT_EQ(screens->shown[0]->GemPrice(), 10);
    EXPECT_EQ(screens->shown[0]->MissingResourcesCollection(), (MissingResources{{"SC", 500}}));
    EXPECT_EQ(Gems(), 20);
    EXPECT_EQ(Coins(), 500);
    EXPECT_EQ(Confirmed(),
              (std::vector<std::string>{"spend_hc CoinsOOC HC 10", "currency_gain CoinsOOC SC 500"}));
    EXPECT_EQ(analytics->Actions(), (std::vector<std::string>{"open", "click"}));
    EXPECT_TRUE(analytics->sent[0]->IsProductAvailable()) << "30 gems cover 10";
    EXPECT_EQ(analytics->sent[1]->ProductCost(), 10.0F);
    EXPECT_EQ(analytics->sent[1]->AmountFromProduct(), 500);
    EXPECT_TRUE(shortfalls->asked.empty());
}

// Tests both sides of the limit at a price of 10. With 10 gems the offer goes through and leaves
// 0. With 9 the balances stay as they are, and the request is for the missing 10 - 9 = 1 gem, not
// for the whole price.
TEST_F(NotEnoughCoinsControllerTest, ExactlyThePriceIsEnoughAndOneGemLessAsksForGems) {
    struct Case {
        int32_t gems;
        Result result;
        int32_t gemsAfter;
        int32_t coinsAfter;
        std::vector<MissingResources> asked;
    };
    const std::vector<Case> cases{{10, Result::CoinsRefilledWithGems, 0, 500, {}},
                                  {9, Result::StillNotEnoughCoins, 9, 0, {{{"HC", 1}}}}};
    for (const auto& c : cases) {
        // Both cases share one fixture, so balances and records are reset for each. The list of
        // shown screens isn't reset, and isn't checked here.
        saves->General().SetGems(c.gems);
        saves->General().SetCoins(0);
        shortfalls->asked.clear();
        transactions->confirmed.clear();
        EXPECT_EQ(Immediate(500), c.result) << c.gems;
        EXPECT_EQ(Gems(), c.gemsAfter) << c.gems;
        EXPECT_EQ(Coins(), c.coinsAfter) << c.gems;
        EXPECT_EQ(shortfalls->asked, c.asked) << c.gems;
        // Two events belong to a paid offer, the gem spend and the coin gain. A refused one
        // confirms none.
        EXPECT_EQ(transactions->confirmed.size(), c.result == Result::CoinsRefilledWithGems ? 2u : 0u);
    }
}

// A closed offer gives the same result as a lack of gems, although the 30 gems held would have
// been enough.
TEST_F(NotEnoughCoinsControllerTest, AClosedOfferSendsTheCloseEventAndChangesNothing) {
    screens->answer = NotEnoughCoinsUIResult::CLOSE;
    EXPECT_EQ(Immediate(500), Result::StillNotEnoughCoins);
    EXPECT_EQ(Gems(), 30);
    EXPECT_EQ(Coins(), 0);
    EXPECT_TRUE(transactions->confirmed.empty());
    EXPECT_EQ(analytics->Actions(), (std::vector<std::string>{"open", "close"}));

    // The deferred form still fills in the price and the coins after a close, so a caller has to
    // look at CanDeferConversion and can't take a filled result as consent.
    const auto deferred = Deferred(500);
    EXPECT_FALSE(deferred.CanDeferConversion);
    EXPECT_EQ(deferred.GemsToReduce, 10);
    EXPECT_EQ(deferred.MissingCoins, 500);
}

// Without rows the price is the largest int32_t. The offer is still shown and confirmed, but 30
// gems don't cover it, so the flow ends in a request for the remaining 2147483617 gems.
TEST_F(NotEnoughCoinsControllerTest, WithoutAPriceTableTheOfferShowsAPriceNobodyCanPay) {
    converter = std::make_shared<CoinsToGemsConverter>(nullptr);
    Make();
    EXPECT_EQ(Immediate(500), Result::StillNotEnoughCoins);
    EXPECT_EQ(screens->shown[0]->GemPrice(), 2147483647);
    EXPECT_EQ(Gems(), 30);
    EXPECT_EQ(shortfalls->asked, (std::vector<MissingResources>{{{"HC", 2147483647 - 30}}}));
    EXPECT_FALSE(analytics->sent[0]->IsProductAvailable());
}

// Confirming here only checks that the gems are there and records the click. Gems, coins and
// transaction events stay untouched until HandleConversion, which then gives the same balances and
// events as the immediate form.
TEST_F(NotEnoughCoinsControllerTest, ADeferredOfferPaysNothingUntilTheConversionIsHandled) {
    const auto deferred = Deferred(500);
    EXPECT_TRUE(deferred.CanDeferConversion);
    EXPECT_EQ(deferred.GemsToReduce, 10);
    EXPECT_EQ(deferred.MissingCoins, 500);
    EXPECT_EQ(Gems(), 30);
    EXPECT_EQ(Coins(), 0);
    EXPECT_TRUE(transactions->confirmed.empty());
    EXPECT_EQ(analytics->Actions(), (std::vector<std::string>{"open", "click"}));

    controller->HandleConversion(deferred);
    EXPECT_EQ(Gems(), 20);
    EXPECT_EQ(Coins(), 500);
    EXPECT_EQ(Confirmed(),
              (std::vector<std::string>{"spend_hc CoinsOOC HC 10", "currency_gain CoinsOOC SC 500"}));
}

// The check made when the offer was confirmed may be out of date by the time of conversion: 10
// gems were agreed, but only 5 are left. The coins must not be granted when the spend fails, so
// neither balance changes and no event is confirmed.
TEST_F(NotEnoughCoinsControllerTest, GemsSpentElsewhereBeforeTheConversionLeaveEverythingAsItWas) {
    const auto deferred = Deferred(500);
    ASSERT_TRUE(deferred.CanDeferConversion);
    saves->General().SetGems(5);
    controller->HandleConversion(deferred);
    EXPECT_EQ(Gems(), 5);
    EXPECT_EQ(Coins(), 0);
    EXPECT_TRUE(transactions->confirmed.empty());
}

// For 3000 coins the boundary rows are (0, 0) and (5000, 60), which gives 60 * 3000 / 5000 = 36
// gems. With 30 held, 6 are missing. That request is made at once, while the offer is open, and
// not left for HandleConversion.
TEST_F(NotEnoughCoinsControllerTest, ADeferredOfferWithTooFewGemsAsksForTheMissingGems) {
    const auto deferred = Deferred(3000);
    EXPECT_FALSE(deferred.CanDeferConversion);
    EXPECT_EQ(deferred.GemsToReduce, 36);
    EXPECT_EQ(deferred.MissingCoins, 3000);
    EXPECT_EQ(shortfalls->asked, (std::vector<MissingResources>{{{"HC", 6}}}));
    EXPECT_EQ(Gems(), 30);
    EXPECT_EQ(Coins(), 0);
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::PlayerResources
