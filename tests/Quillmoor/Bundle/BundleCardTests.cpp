/*
 * Builds the shop's bundle card from its template on a test canvas and checks what setup puts on
 * it and how a purchase attempt runs. Fakes for the bundles, the shop manager and the UI blocks
 * let a test choose the offer and the store's answer and then look at the effects. A test calls
 * Inject and then Setup before a tap. An attempt is started before the button is tapped and ends
 * over the frames that follow.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "BundleTestSupport.h"
#include "Platform/Engine/Debug.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"
#include "Platform/Localization/LocalizationParamsManager.h"
#include "Platform/Localization/Localize.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Text.h"
#include "Quillmoor/Bundle/UI/BundlePresenter.h"
#include "Quillmoor/Shop/ShopTestSupport.h"
#include "Quillmoor/Shop/UI/ShopUnitViewResult.h"
#include "Quillmoor/UI/Common/Skin.h"
#include "Support/FakeUIBlockController.h"
#include "Support/UiFixture.h"

namespace Tarnwick::Quillmoor::Bundle {
namespace {

using Platform::Engine::LogType;
using Shop::ShopPurchaseResult;
using Kind = PlayerResources::Rewards::PlayerRewardDefinition::ResourceTypeEnum;

// The shop's card built from its template, shown on the test canvas and set up for bundle_t1's unit.
class BundleCardTest : public Platform::Testing::UiFixture {
protected:
    // The template is copied and then hidden, so the copy named "Bundle(Clone)" is the card that
    // is seen and tapped. Injection is left to the tests, which may first change the bundles, the
    // unit or the card's components.
    void SetUp() override {
        UiFixture::SetUp();
        bundles->config->resources = {{"", 500, Kind::Money}, {"", 50, Kind::Gem}, {"", 0, Kind::None}};
        unit->bundleId = std::string("bundle_t1");
        world.AddSection("Bundles", {unit});
        auto& original = BundlePresenter::BuildTemplate(Root().GetTransform(), "Bundle");
        card = Platform::Engine::Object::Instantiate(original, &Root().GetTransform(), false);
        original.SetActive(false);
        card->SetActive(true);
        view = card->GetComponent<BundlePresenter>();
    }
    // Passing false hands the card a null shop manager and leaves the other dependencies as they
    // are.
    void Inject(bool withShopManager = true) {
        view->Inject(bundles, world.shop, world.itemSettings,
                     UI::SpriteCatalog::Create({{"bundle_t1", Tilda}}), nullptr, blocks,
                     withShopManager ? shopManager : nullptr);
    }
    // A tap of the purchase button; the attempt's answer once the purchase has ended.
    std::optional<Shop::ShopUnitViewResult> Purchase() {
        // The attempt is started first and given a frame, so that the card is already waiting when
        // the tap arrives.
        auto attempt = view->WaitForPurchaseAttempt(cts.Token());
        RunFrame();
        EXPECT_TRUE(ClickPath("Bundle(Clone)/PurchaseButton"));
        for (int frame = 0; frame < 10 && !attempt.IsCompleted(); ++frame) {
            RunFrame();
        }
        // Covers an attempt that was cancelled, failed or is still running after 10 frames.
        // Callers can thus tell it from one that completed without buying, which returns a result
        // with no unit in it.
        if (!attempt.IsCompletedSuccessfully()) {
            return std::nullopt;
        }
        return attempt.Result();
    }
    // A missing child gives an empty string, so comparing it with a non-empty text fails the check
    // and does not dereference null.
    [[nodiscard]] std::string Child(const std::string& name) const {
        auto* found = card->GetTransform().Find(name);
        return found ? found->GetGameObject().GetComponent<Platform::Ui::Text>()->GetText() : "";
    }

    const Platform::Ui::SpritePtr Tilda = Platform::Ui::Sprite::Create("Characters/Tilda/FullBody");
    Shop::Testing::ShopWorld world;
    // The same object is given to the world's section and to Setup, so a test that changes its
    // bundle id changes it for both.
    std::shared_ptr<Shop::ShopDataVariables> unit = Shop::Testing::Unit("bundle_t1", "HC", 20);
    std::shared_ptr<Testing::FakeBundles> bundles = std::make_shared<Testing::FakeBundles>();
    std::shared_ptr<Testing::FakeShopManager> shopManager = std::make_shared<Testing::FakeShopManager>();
    std::shared_ptr<Quillmoor::Testing::FakeUIBlockController> blocks =
        std::make_shared<Quillmoor::Testing::FakeUIBlockController>();
    // Supplies the token for each attempt. No test cancels this source; the cancellation test ends
    // the store's pending task instead.
    Platform::Async::CancellationTokenSource cts;
    // Both pointers are set in SetUp and do not own what they point to; the card lives under the
    // canvas root.
    Platform::Engine::GameObject* card = nullptr;
    BundlePresenter* view = nullptr;
};

TEST_F(BundleCardTest, TheCardShowsTheBundlesCharacterNameContentsAndItsValueEvenAtZero) {
    bundles->config->valueInPercentages = 0;
    Inject();
    view->Setup(unit);
    EXPECT_EQ(view->TitleTextCopmonent->Term(), "Bundle/bundle_t1/Name");
    EXPECT_EQ(view->CharacterImageComponent->GetSprite(), Tilda);
    // The entry of kind None counts as well, which makes three.
    EXPECT_EQ(view->ItemTray->GetTransform().ChildCount(), 3);
    EXPECT_EQ(view->ItemTray->GetTransform()
                  .GetChild(0)
                  ->Find("Count")
                  ->GetGameObject()
                  .GetComponent<Platform::Ui::Text>()
                  ->GetText(),
              "500");
    // The card keeps its value label at zero, unlike the advert popup, which hides it. The number
    // reaches the localised text as the AMOUNT parameter, hence the string "0".
    auto& value = view->ValuePercentageTextComponent->GetGameObject();
    EXPECT_TRUE(value.ActiveSelf());
    EXPECT_EQ(
        value.GetComponent<Platform::Localization::LocalizationParamsManager>()->GetParameterValue("AMOUNT"),
        std::optional<std::string>("0"));
    EXPECT_EQ(Child("PurchaseButton/Price"), world.shop->GetLocalizedBundleCost("bundle_t1"));
}

TEST_F(BundleCardTest, ASecondSetupReplacesTheEntriesAndSkinsFollowTheCharacter) {
    // The skin component has to be on the image before Setup runs, as Setup is what picks the skin
    // from the character name.
    auto& skin = view->CharacterImageComponent->GetGameObject().AddComponent<Skin>();
    skin.skins = {{"Tilda", Tilda}, {"Bram", nullptr}};
    bundles->config->characterName = "Tilda";
    Inject();
    view->Setup(unit);
    view->Setup(unit);
    // The frame gives the replaced entries time to go; if they stayed, the count would be 6.
    RunFrame();
    EXPECT_EQ(view->ItemTray->GetTransform().ChildCount(), 3);
    EXPECT_EQ(skin.currentName, "Tilda");
    // Moves on from Tilda to the next skin in the list. Bram has no sprite, but the name must
    // still change.
    view->NextSkin();
    EXPECT_EQ(skin.currentName, "Bram");
}

TEST_F(BundleCardTest, AUnitWithoutARunningOfferLeavesTheCardEmpty) {
    Inject();
    // The id is changed after Inject and before Setup, so the card meets an id with no offer
    // behind it and must add no entries.
    unit->bundleId = std::string("bundle_t9");
    view->Setup(unit);
    EXPECT_EQ(view->ItemTray->GetTransform().ChildCount(), 0);
}

// The block is held while the purchase runs and released however it ends; only a success returns the unit.
TEST_F(BundleCardTest, APurchaseGoesThroughTheShopUnderABlock) {
    Inject();
    view->Setup(unit);
    // All four answers run on one card, so each attempt must also leave it ready for the next.
    for (const ShopPurchaseResult answer :
         {ShopPurchaseResult::Success, ShopPurchaseResult::Failure, ShopPurchaseResult::Deferred,
          ShopPurchaseResult::NotEnoughResources}) {
        SCOPED_TRACE(static_cast<int>(answer));
        shopManager->answer = answer;
        const auto result = Purchase();
        ASSERT_TRUE(result.has_value());
        // An absent unit becomes null here. For a success the pointers must match, so the very
        // unit that was set up is returned and not a copy.
        EXPECT_EQ(result->BoughtShopDataVariables.GetOrElse(nullptr),
                  answer == ShopPurchaseResult::Success ? unit : nullptr);
        EXPECT_EQ(blocks->HeldCount(), 0U);
    }
    // Each attempt must reach the shop manager and take a block of its own, the unsuccessful ones
    // included.
    EXPECT_EQ(shopManager->units.size(), 4U);
    ASSERT_EQ(blocks->TakenLabels().size(), 4U);
    // The label only has to contain the block name, so it may carry further text.
    EXPECT_NE(blocks->TakenLabels().front().find(BundlePresenter::BlockName), std::string::npos);
}

TEST_F(BundleCardTest, TheBlockHoldsUntilTheStoreAnswersAndGoesWhenTheWaitIsCancelled) {
    Inject();
    view->Setup(unit);
    // With no answer set, the purchase stays open until the pending task is settled below.
    shopManager->answer.reset();
    // The attempt is driven by hand because Purchase waits for the end, and the block has to be
    // examined while the purchase is still open.
    auto attempt = view->WaitForPurchaseAttempt(cts.Token());
    RunFrame();
    ASSERT_TRUE(ClickPath("Bundle(Clone)/PurchaseButton"));
    RunFrames(3);
    EXPECT_EQ(blocks->HeldCount(), 1U);
    EXPECT_EQ(blocks->CurrentState(), UIBlock::UIBlockState::Blocked);
    // Cancelling the store's task must carry through: the attempt ends as cancelled, not as a
    // failed purchase, and the block is released.
    shopManager->pending.TrySetCanceled();
    RunFrames(3);
    EXPECT_TRUE(attempt.IsCanceled());
    EXPECT_EQ(blocks->HeldCount(), 0U);
}

TEST_F(BundleCardTest, WithoutAShopManagerTheCardWarnsAndBuysNothing) {
    Inject(false);
    view->Setup(unit);
    const auto result = Purchase();
    // The attempt must complete normally with no unit in its result; a cancelled or faulted
    // attempt would give no result at all and fail here.
    ASSERT_TRUE(result.has_value());
    EXPECT_FALSE(result->BoughtShopDataVariables.HasValue());
    EXPECT_EQ(Logs().Count(LogType::Warning, "BundlePresenter is not setup."), 1);
    EXPECT_EQ(blocks->HeldCount(), 0U);
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Bundle
