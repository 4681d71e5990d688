/*
 * Shows the bundle advert popup and checks its contents, the answer it gives when closed, its
 * skins and its item entries. A handle carries the mediator, the saved bundle and the config into
 * the popup and brings the buy answer back out. Tests that need other data change those objects
 * before the popup is shown. Nodes are looked up by path under the instantiated prefab, so
 * renaming a node in the template breaks these lookups.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BundleTestSupport.h"
#include "Platform/Engine/Debug.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Localization/Localize.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/UiPath.h"
#include "Quillmoor/Bundle/BundleDataConfig.h"
#include "Quillmoor/Bundle/Data/ShopSaveBundle.h"
#include "Quillmoor/Bundle/UI/BundleAdvertisementUIHandle.h"
#include "Quillmoor/Bundle/UI/BundleAdvertisementUIRoot.h"
#include "Quillmoor/Bundle/UI/BundleItemPresenter.h"
#include "Quillmoor/Bundle/UI/BundleView.h"
#include "Quillmoor/Bundle/UI/IBundleAdvertisementUIMediator.h"
#include "Quillmoor/Gameplay/Data/ItemData.h"
#include "Quillmoor/UI/Common/SpriteCatalog.h"
#include "Support/ScreenFixture.h"

namespace Tarnwick::Quillmoor::Bundle {
namespace {

using Platform::Engine::LogType;
using Kind = PlayerResources::Rewards::PlayerRewardDefinition::ResourceTypeEnum;
// Instantiating a prefab adds "(Clone)" to its name. The closing slash lets Node append a relative
// path directly.
constexpr const char* Popup = "BundleAdvertisementUIRoot.prefab(Clone)/Content/";

using Testing::Mediator;

class BundleAdvertTest : public Quillmoor::Testing::ScreenFixture {
protected:
    // The base fixture is set up first, and the template is registered before a test can show the
    // popup. The defaults give a visible value label (150) and three entries, the last of kind
    // None.
    void SetUp() override {
        ScreenFixture::SetUp();
        BundleAdvertisementUIRoot::RegisterTemplate();
        config->identifier = "bundle_t1";
        config->valueInPercentages = 150;
        config->resources = {{"", 500, Kind::Money}, {"", 50, Kind::Gem}, {"", 0, Kind::None}};
        model->SetEndTime(Platform::DateTime(2030, 1, 1, 0, 0, 0, 0, Platform::DateTimeKind::Utc));
    }
    // Each call makes a new handle, so one test can open the popup several times over the same
    // config and read a separate answer for each.
    std::shared_ptr<BundleAdvertisementUIHandle> ShowAdvert() {
        return Show<BundleAdvertisementUIRoot>(
            std::make_shared<BundleAdvertisementUIHandle>(mediator, model, config));
    }
    // Searches again on each call, so the result reflects the popup on screen at that moment.
    static Platform::Engine::GameObject* Node(const std::string& path) {
        return Platform::Ui::UiPath::Find(std::string(Popup) + path);
    }
    // The popup must already have been told to close, by a tap or the back button; this then runs
    // frames until the answer has arrived, as the result is read only after completion.
    bool ResultOf(const std::shared_ptr<BundleAdvertisementUIHandle>& handle) {
        RunUntil([&] { return handle->OnResult().IsCompleted(); });
        return handle->OnResult().Result().BuyRequested;
    }

    // The mediator starts without a cost, which is the state the "Unknown" test relies on.
    std::shared_ptr<Mediator> mediator = std::make_shared<Mediator>();
    std::shared_ptr<BundleDataConfig> config = std::make_shared<BundleDataConfig>();
    std::shared_ptr<Data::ShopSaveBundle> model = std::make_shared<Data::ShopSaveBundle>("bundle_t1");
};

TEST_F(BundleAdvertTest, TheAdvertShowsTheBundlesTitleEntriesValueAndPrice) {
    mediator->cost = std::string("$1.99");
    ShowAdvert();
    ASSERT_NE(Node("Title"), nullptr);
    // The localisation term is compared, not the displayed text, so the check does not depend on a
    // language.
    EXPECT_EQ(Node("Title")->GetComponent<Platform::Localization::Localize>()->Term(),
              "Bundle/bundle_t1/Title");
    EXPECT_EQ(Node("BuyButton/Price")->GetComponent<Platform::Ui::Text>()->GetText(), "$1.99");
    EXPECT_TRUE(Node("Value")->ActiveSelf());
    std::vector<std::string> counts;
    auto& items = Node("Items")->GetTransform();
    // Entries are read in child order, which must match the order of the config's resources.
    for (int index = 0; index < items.ChildCount(); ++index) {
        counts.push_back(items.GetChild(index)
                             ->Find("Count")
                             ->GetGameObject()
                             .GetComponent<Platform::Ui::Text>()
                             ->GetText());
    }
    // A kind of None leaves an empty entry.
    EXPECT_EQ(counts, (std::vector<std::string>{"500", "50", ""}));
}

TEST_F(BundleAdvertTest, WithoutAPriceTheButtonReadsUnknownAndAZeroValueHidesTheLabel) {
    config->valueInPercentages = 0;
    ShowAdvert();
    EXPECT_EQ(Node("BuyButton/Price")->GetComponent<Platform::Ui::Text>()->GetText(), "Unknown");
    EXPECT_FALSE(Node("Value")->ActiveSelf());
}

TEST_F(BundleAdvertTest, OnlyBuyAsksForThePurchase) {
    // The lambda is called on the spot: it opens the popup, closes it and hands over the handle,
    // which is still needed for the answer once the popup has been dismissed.
    EXPECT_FALSE(ResultOf([&] {
        auto handle = ShowAdvert();
        EXPECT_TRUE(ClickPath(std::string(Popup) + "CloseButton"));
        return handle;
    }()));
    // These frames give the closed popup time to go before the next one opens under the same path.
    RunFrames(30);
    EXPECT_FALSE(ResultOf([&] {
        auto handle = ShowAdvert();
        // The back button must count as a refusal, just like the close button.
        backButton->HandleAndroidBackButtonPressed();
        return handle;
    }()));
    RunFrames(30);
    EXPECT_TRUE(ResultOf([&] {
        auto handle = ShowAdvert();
        EXPECT_TRUE(ClickPath(std::string(Popup) + "BuyButton"));
        return handle;
    }()));
}

TEST_F(BundleAdvertTest, ASkinShowsOnlyTheImagesItHasSpritesFor) {
    ShowAdvert();
    auto* root = Platform::Ui::UiPath::Find("BundleAdvertisementUIRoot.prefab(Clone)")
                     ->GetComponent<BundleAdvertisementUIRoot>();
    ASSERT_NE(root, nullptr);
    BundleAdvertisementUISkinsConfiguration skins;
    skins.DefaultSkin.CharacterSprite = "Characters/Tilda/FullBody";
    skins.DefaultSkin.BackgroundSprite = "UI/Builtin/Rounded";
    // bundle_t3 gets an override with no sprites, while bundle_t1 has none and falls back to the
    // default skin.
    skins.OverrideConfigurations.push_back({"bundle_t3", {}});
    root->ApplySkin(skins.GetSkin("bundle_t1"));
    EXPECT_TRUE(root->CharacterImage->GetGameObject().ActiveSelf());
    EXPECT_TRUE(root->BackgroundImage->GetGameObject().ActiveSelf());
    EXPECT_FALSE(root->FeatureGraphicImage->GetGameObject().ActiveSelf());
    // The character image was shown a moment ago, so applying a skin must also hide images again.
    // The empty override replaces the default as a whole; its missing sprites are not filled in
    // from the default skin.
    root->ApplySkin(skins.GetSkin("bundle_t3"));
    EXPECT_FALSE(root->CharacterImage->GetGameObject().ActiveSelf());
}

TEST_F(BundleAdvertTest, AnUnknownRewardKindIsLeftOutWithAWarning) {
    // The value 9 is cast to a kind the popup does not support. Its entry is dropped, so one child
    // remains, whereas a kind of None keeps an empty entry.
    config->resources = {{"", 5, static_cast<Kind>(9)}, {"", 50, Kind::Gem}};
    ShowAdvert();
    EXPECT_EQ(Node("Items")->GetTransform().ChildCount(), 1);
    EXPECT_EQ(Logs().Count(LogType::Warning, "Trying to show not supported item type 9"), 1);
}

// A count of three digits or more moves under the icon, which shrinks to make room.
TEST_F(BundleAdvertTest, BigCountsMoveUnderTheirIcon) {
    ShowAdvert();
    auto* entry = Node("Items")->GetTransform().GetChild(0);
    auto* presenter = entry->GetGameObject().GetComponent<BundleItemPresenter>();
    ASSERT_NE(presenter, nullptr);
    // The spacing is set here because the expected height below is worked out from it.
    presenter->BigNumberSpacing = 6;
    // 99 and 100 lie on either side of the limit. Loading both into one presenter also shows that
    // the layout is switched on an entry already in use.
    presenter->LoadResource(2, 99);
    EXPECT_EQ(presenter->CountText->Alignment(), Platform::Ui::TextAnchor::MiddleRight);
    EXPECT_EQ(presenter->IconHolder->SizeDelta(), Platform::Engine::Vector2(0, 0));
    presenter->LoadResource(2, 100);
    EXPECT_EQ(presenter->CountText->Alignment(), Platform::Ui::TextAnchor::MiddleCenter);
    // With a text 20 high the height is 26, so the icon holder's size delta is -26 and it moves up
    // by 13. Around a centred pivot this keeps its top edge in place and frees the room below.
    const float height = presenter->CountText->PreferredHeight() + 6;
    EXPECT_FLOAT_EQ(presenter->IconHolder->SizeDelta().y, -height);
    EXPECT_FLOAT_EQ(presenter->IconHolder->AnchoredPosition().y, height / 2);
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Bundle
