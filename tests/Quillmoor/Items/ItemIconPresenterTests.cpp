/*
 * Checks an icon that shows either a wanted item or a wanted resource, with an amount and a check
 * mark. The fixture builds the widget by hand under a canvas and binds an info manager in the root
 * container, so that a click on the icon can open the chain screen. Tests load something into the
 * icon, often over an earlier content, and then read the holder's children and the mark, because a
 * new load has to clear what the previous one left.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ItemScreensTestSupport.h"
#include "Platform/Di/Container.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/UiFactory.h"
#include "Quillmoor/Items/UI/ItemIconPresenter.h"
#include "Quillmoor/Items/UI/ItemInfoUIRoot.h"
#include "Quillmoor/UI/InfoManager.h"

namespace Tarnwick::Quillmoor::Items::Tests {
namespace {

using Platform::Ui::UiFactory;
using UI::ItemIconPresenter;

// A daily card's wanted icon: an icon holder, a check mark over it and an amount.
class ItemIconPresenterTest : public ItemScreensFixture {
protected:
    void SetUp() override {
        ItemScreensFixture::SetUp();
        tool_ = Add(Define("Tool1", "Tool", 1));
        Start();
        auto* scripts = Platform::Engine::GameObject::Create("Scripts");
        info_ = &scripts->AddComponent<Quillmoor::UI::InfoManager>();
        // Only the collaborators that these tests need are passed; the rest are null. A test that
        // opens some other kind of info would have to supply more.
        info_->Setup(*Platform::Di::Container::Create(), nullptr, discovery, controller, nullptr, nullptr,
                     nullptr, nullptr, nullptr, nullptr,
                     std::make_shared<Platform::Async::CancellationToken>(cts.Token()));
        // The container gets a pointer it does not own, because the component belongs to its game
        // object. That object is destroyed in TearDown.
        Root::RootContext::Container()->Bind<Quillmoor::UI::IInfoManager>().FromInstance(
            Platform::Di::NonOwning<Quillmoor::UI::IInfoManager>(info_));

        auto& card = UiFactory::CreateRect(Root(), "Wanted", Platform::Engine::Vector2(200, 240));
        icon_ = &card.GetGameObject().AddComponent<ItemIconPresenter>();
        auto& holder = UiFactory::CreateRect(card, "Icons", Platform::Engine::Vector2(160, 160));
        icon_->iconHolder = &holder.GetGameObject();
        auto& check = UiFactory::CreateImage(card, "Check", Platform::Engine::Vector2(60, 60));
        // The mark lies over the icon, so as a raycast target it could take clicks meant for the
        // chain button beneath it.
        check.SetRaycastTarget(false);
        check.GetRectTransform()->SetAnchoredPosition(Platform::Engine::Vector2(70, 70));
        icon_->checkMark = &check.GetGameObject();
        auto& amount = UiFactory::CreateText(card, "Amount", "", 30, Platform::Engine::Vector2(200, 40));
        amount.GetRectTransform()->SetAnchoredPosition(Platform::Engine::Vector2(0, -100));
        icon_->amountText = &amount;
        auto& empty = UiFactory::CreateImage(card, "EmptyImage", Platform::Engine::Vector2(160, 160));
        // The empty image is a template: it stays hidden, and a copy of it is put into the holder
        // when a resource is loaded.
        empty.GetGameObject().SetActive(false);
        icon_->emptyImageTemplate = &empty;
    }
    void TearDown() override {
        // The info manager goes first, while the rest of the fixture it was set up with still
        // exists.
        Platform::Engine::Object::DestroyImmediate(&info_->GetGameObject());
        ItemScreensFixture::TearDown();
    }
    // The holder's children other than the check mark, after the frame's destructions.
    std::vector<std::string> Icons() {
        // Removed icons remain in the holder until the frame ends, so without this the old ones
        // would be listed with the new.
        RunFrame();
        std::vector<std::string> names;
        const auto& holder = icon_->iconHolder->GetTransform();
        for (int index = 0; index < holder.ChildCount(); ++index) {
            const auto& child = holder.GetChild(index)->GetGameObject();
            if (&child != icon_->checkMark.Get()) {
                names.push_back(child.Name());
            }
        }
        return names;
    }
    [[nodiscard]] bool CheckShown() const { return icon_->checkMark->ActiveSelf(); }
    [[nodiscard]] bool CheckOnTop() const {
        const auto& card = *icon_->checkMark->GetTransform().Parent();
        // The last sibling is drawn last, so being the last child of its parent puts the mark on
        // top.
        return card.GetChild(card.ChildCount() - 1) == &icon_->checkMark->GetTransform();
    }

    ItemPtr tool_;
    Quillmoor::UI::InfoManager* info_ = nullptr;
    ItemIconPresenter* icon_ = nullptr;
};

TEST_F(ItemIconPresenterTest, NoItemLeavesTheIconEmptyWithoutACheckMark) {
    // The first load fills the holder, which gives the null load something to clear. With an empty
    // start the later checks would prove nothing.
    icon_->LoadItem(tool_, false, true);
    EXPECT_FALSE(Icons().empty());
    // Both flags are on, yet a null item wins: no icon, no mark and no amount are left.
    icon_->LoadItem(nullptr, true, true);
    EXPECT_TRUE(Icons().empty());
    EXPECT_FALSE(CheckShown());
    EXPECT_EQ(icon_->ItemData(), nullptr);
    EXPECT_EQ(icon_->amountText->GetText(), "");
}

TEST_F(ItemIconPresenterTest, AnItemWithItsChainButtonOpensTheChainScreenAndTheCheckMarkIsOnTop) {
    icon_->LoadItem(tool_, true, true);
    const auto icons = Icons();
    EXPECT_NE(std::find(icons.begin(), icons.end(), "ChainButton"), icons.end());
    EXPECT_TRUE(CheckShown());
    EXPECT_TRUE(CheckOnTop());
    EXPECT_EQ(icon_->ItemData(), tool_);
    EXPECT_TRUE(discovery->discovered.contains("Tool1")) << "an item shown counts as seen";

    // The click goes by position, so the layout has to be brought up to date before the button can
    // be hit.
    LayOut();
    ASSERT_TRUE(ClickPath("Canvas/Wanted/Icons/ChainButton"));
    WaitForIdle<UI::ItemInfoUIRoot>();
    EXPECT_EQ(Top<UI::ItemInfoUIRoot>().UIHandle()->ItemData->ID(), "Tool1");
}

// The player's balance, and whether it is enough for the 50 that the test asks for.
struct ResourceCase {
    int coins;
    bool checked;
};

class ItemIconResourceTest : public ItemIconPresenterTest,
                             public ::testing::WithParamInterface<ResourceCase> {};

TEST_P(ItemIconResourceTest, ShowsTheAmountWantedAndTheCheckMarkOnceThePlayerHasIt) {
    balances->coins = GetParam().coins;
    // An item is loaded first so that the resource has to replace it: afterwards the item is null
    // and the holder contains a single icon.
    icon_->LoadItem(tool_, false, false);
    icon_->LoadResource(2, 50);
    EXPECT_EQ(icon_->amountText->GetText(), "50");
    EXPECT_EQ(CheckShown(), GetParam().checked);
    // The fallback of -1 differs from the loaded code 2, so a resource that was not stored would
    // fail here.
    EXPECT_EQ(icon_->resource().GetOrElse(-1), 2);
    EXPECT_EQ(icon_->ItemData(), nullptr) << "the item before is gone";
    const auto icons = Icons();
    ASSERT_EQ(icons.size(), 1U);
    EXPECT_EQ(icons[0], "EmptyImage(Clone)");
}

// The pair surrounds the limit: 49 of 50 is not enough, and exactly 50 already earns the mark.
INSTANTIATE_TEST_SUITE_P(Coins, ItemIconResourceTest,
                         ::testing::Values(ResourceCase{49, false}, ResourceCase{50, true}),
                         [](const auto& info) { return std::to_string(info.param.coins); });

}  // namespace
}  // namespace Tarnwick::Quillmoor::Items::Tests
