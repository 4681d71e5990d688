/*
 * Opens the backpack screen through the real screen framework and checks what the player would see
 * and press. Open starts the controller's flow and runs frames until the screen is idle; the tests
 * then find objects by path, press buttons and run more frames so that changes reach the screen.
 * Results are read both from the scene, through TileLooks, Shown and Showing, and from the save
 * and fakes of the base fixture. The task returned by Open completes when the screen has closed.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "BackpackTestSupport.h"
#include "Platform/Assets/AssetCatalog.h"
#include "Platform/Async/CancellationTokenSource.h"
#include "Platform/Async/Task.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/ScrollRect.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/UiPath.h"
#include "Quillmoor/Backpack/UI/BackpackTileState.h"
#include "Quillmoor/Backpack/UI/BackpackUIRoot.h"
#include "Quillmoor/UI/Core/AndroidBackButton/AndroidBackButtonController.h"
#include "Quillmoor/UI/Core/UIRootController.h"
#include "Quillmoor/UI/Core/UIRootProvider.h"
#include "Support/FakeBackButtonInput.h"
#include "Support/FakeUIBlockController.h"

namespace Tarnwick::Quillmoor::Backpack::Tests {
namespace {

constexpr const char* Screen = "BackpackUIRoot(Clone)/Content/";
constexpr const char* Tiles = "BackpackUIRoot(Clone)/Content/ScrollView/Viewport/Content/Slots";
constexpr const char* Icons = "BackpackUIRoot(Clone)/Content/ScrollView/Viewport/Content/Icons";

// The backpack screen opened by the controller through the real screen framework, over the real board.
class BackpackScreenTest : public BackpackFixture {
protected:
    void SetUp() override {
        BackpackFixture::SetUp();
        // The catalog is reached through static calls, so it is emptied before the template is
        // registered and again in TearDown, to keep one test's assets out of the next.
        Platform::Assets::AssetCatalog::Clear();
        BackpackUIRoot::RegisterTemplate();
        input_ = std::make_shared<Quillmoor::Testing::FakeBackButtonInput>();
        backButton = std::make_shared<AndroidBackButton::AndroidBackButtonController>(input_);
        backButton->Initialize();
        blocks_ = std::make_shared<Quillmoor::Testing::FakeUIBlockController>();
        provider_ = std::make_shared<Tarnwick::UI::UIRootProvider>();
        provider_->Initialize();
        screens_ = std::make_shared<Tarnwick::UI::UIRootController>(provider_, backButton, blocks_);
        // Replaces the controller that the base SetUp made without a screen root, which opens
        // nothing. It comes last because it needs the finished root controller.
        MakeController(screens_);
    }
    void TearDown() override {
        // Cancels a screen that is still open and gives it a few frames to unwind while the
        // framework still exists; only then are the screens, the provider and the back button let
        // go.
        cts.Cancel();
        RunFrames(3);
        screens_.reset();
        provider_->Dispose();
        backButton->Dispose();
        Platform::Assets::AssetCatalog::Clear();
        BackpackFixture::TearDown();
    }

    // Until the screen waits for the player (its show animation over).
    Platform::Async::Task<> Open() {
        auto open = controller->OpenBackpack(cts.Token());
        // Opening spans several frames, so the loop drives them itself. The cap of about 300
        // frames turns a screen that never becomes idle into a test failure instead of an endless
        // loop.
        for (int frames = 0; !IsIdle(); ++frames) {
            if (frames > 300) {
                ADD_FAILURE() << "the screen did not open";
                break;
            }
            RunFrame();
        }
        return open;
    }
    // Checks step by step, since during opening the object, its root component and its handle may
    // each still be absent. That counts as not idle yet.
    static bool IsIdle() {
        auto* object = Find("BackpackUIRoot(Clone)");
        auto* root = object != nullptr ? object->GetComponent<BackpackUIRoot>() : nullptr;
        return root != nullptr && root->UIHandle() != nullptr &&
               root->UIHandle()->OnEnterIdle().IsCompleted();
    }
    static Platform::Engine::GameObject* Find(const std::string& path) {
        return Platform::Ui::UiPath::Find(path);
    }
    static Platform::Ui::Button& ButtonAt(const std::string& path) {
        auto* object = Find(path);
        EXPECT_NE(object, nullptr) << path;
        return *object->GetComponent<Platform::Ui::Button>();
    }
    // The active children of a grid, in order.
    static std::vector<Platform::Engine::GameObject*> Shown(const char* parentPath) {
        std::vector<Platform::Engine::GameObject*> shown;
        auto* parent = Find(parentPath);
        EXPECT_NE(parent, nullptr) << parentPath;
        if (parent == nullptr) {
            return shown;
        }
        // Inactive children are skipped, so tiles or icons that are merely hidden do not count.
        for (int i = 0; i < parent->GetTransform().ChildCount(); ++i) {
            auto& child = parent->GetTransform().GetChild(i)->GetGameObject();
            if (child.ActiveSelf()) {
                shown.push_back(&child);
            }
        }
        return shown;
    }
    // "B" for a basic tile, "V" for a VIP one, in order.
    static std::string TileLooks() {
        std::string looks;
        for (auto* tile : Shown(Tiles)) {
            const auto* state = tile->GetComponent<BackpackTileState>();
            const bool basic = state->BasicBackground.Get()->ActiveSelf();
            const bool vipLook = state->VipBackground.Get()->ActiveSelf();
            // Exactly one background must be active. Both or neither gives "?", which makes the
            // comparison fail instead of passing for one of the looks.
            looks += basic && !vipLook ? "B" : (vipLook && !basic ? "V" : "?");
        }
        return looks;
    }
    // False both for a part that does not exist and for one switched off. Only the part's own flag
    // is read, not those of its parents.
    static bool Showing(const std::string& part) {
        auto* object = Find(std::string(Screen) + part);
        return object != nullptr && object->ActiveSelf();
    }

    Platform::Async::CancellationTokenSource cts;
    std::shared_ptr<AndroidBackButton::AndroidBackButtonController> backButton;

private:
    std::shared_ptr<Quillmoor::Testing::FakeBackButtonInput> input_;
    std::shared_ptr<Quillmoor::Testing::FakeUIBlockController> blocks_;
    std::shared_ptr<Tarnwick::UI::UIRootProvider> provider_;
    std::shared_ptr<Tarnwick::UI::UIRootController> screens_;
};

TEST_F(BackpackScreenTest, VipTilesComeAndGoWithThePass) {
    Store({"Tool1", "Tool2"});
    auto pass = controller->RegisterBackpackSlotsIncrement(4, BackpackTileStatus::VIP);
    vip->active.SetValue(true);
    const auto open = Open();

    EXPECT_EQ(TileLooks(), "BBVVVV");
    EXPECT_EQ(Shown(Icons).size(), 2U);
    EXPECT_TRUE(Showing("VipPassView"));

    // The handle carries the four slots and the flag carries the pass itself. Both change before
    // the frame runs, and the open screen must follow without being reopened.
    pass->Dispose();
    vip->active.SetValue(false);
    RunFrame();

    EXPECT_EQ(TileLooks(), "BB");
    EXPECT_FALSE(Showing("VipPassView"));
    EXPECT_TRUE(controller->IsOpen());
}

TEST_F(BackpackScreenTest, TheOfferShowsTheNextPriceAndBuyingRebuildsTheScreen) {
    const auto open = Open();
    ASSERT_TRUE(Showing("UpgradeContainer"));
    // The same object is read before and after the purchase, so the rebuild must keep it alive and
    // only change its text: 50 for the third slot, then 100 for the fourth.
    auto* price = Find(std::string(Screen) + "UpgradeContainer/BuySlotWithCoinsButton/BuySlotWithCoinsText");
    ASSERT_NE(price, nullptr);
    EXPECT_EQ(price->GetComponent<Platform::Ui::Text>()->GetText(), "50");

    ButtonAt(std::string(Screen) + "UpgradeContainer/BuySlotWithCoinsButton").Press();
    RunFrame();

    EXPECT_EQ(general->Coins(), 50);
    EXPECT_EQ(TileLooks(), "BBB");
    EXPECT_EQ(price->GetComponent<Platform::Ui::Text>()->GetText(), "100");
}

TEST_F(BackpackScreenTest, WithEverySlotOwnedThereIsNoOffer) {
    // The fixture prices six slots, so owning six leaves none for sale.
    backpack->SetBackpackSize(6);
    const auto open = Open();
    EXPECT_FALSE(Showing("UpgradeContainer"));
}

TEST_F(BackpackScreenTest, TheBackButtonClosesLikeTheCloseButton) {
    // Both rounds use one controller, so the second also shows that the screen can be opened again
    // after it was closed.
    for (const bool back : {true, false}) {
        SCOPED_TRACE(back ? "back button" : "close button");
        const auto open = Open();
        ASSERT_TRUE(controller->IsOpen());
        if (back) {
            backButton->HandleAndroidBackButtonPressed();
        } else {
            ButtonAt(std::string(Screen) + "CloseButton").Press();
        }
        RunFrames(60);
        EXPECT_TRUE(open.IsCompleted());
        EXPECT_FALSE(controller->IsOpen());
        EXPECT_EQ(Find(std::string(Screen) + "CloseButton"), nullptr);
    }
}

TEST_F(BackpackScreenTest, TheScrollViewScrollsOnlyWhenTheTilesOverflowIt) {
    for (const int size : {6, 16}) {
        SCOPED_TRACE(size);
        backpack->SetBackpackSize(size);
        const auto open = Open();
        const auto* scroll =
            Find("BackpackUIRoot(Clone)/Content/ScrollView")->GetComponent<Platform::Ui::ScrollRect>();
        // Twelve tiles in three rows means four to a row: 6 tiles need two rows and fit, while 16
        // need four and overflow.
        EXPECT_EQ(scroll->Enabled(), size > 12) << "three rows fit";
        ButtonAt(std::string(Screen) + "CloseButton").Press();
        RunFrames(60);
    }
}

TEST_F(BackpackScreenTest, TappingAnIconTakesTheItemOutOrPlaysTheFailureSound) {
    Store({"Tool1", "Tool2"});
    const auto open = Open();
    ButtonAt(std::string(Icons) + "/Icon_0").Press();
    RunFrame();

    EXPECT_EQ(StoredIds(), (std::vector<std::string>{"Tool2"}));
    EXPECT_EQ(Shown(Icons).size(), 1U);
    ASSERT_EQ(audio->played.size(), 1U);
    EXPECT_EQ(audio->played[0].first, SoundType::BackpackUnload);

    // With both boards full there is no cell for the item. Tool2 is the only item left and is now
    // expected under Icon_0; it must stay in the save and on the screen.
    Fill(0);
    Fill(1);
    ButtonAt(std::string(Icons) + "/Icon_0").Press();
    RunFrame();
    EXPECT_EQ(StoredIds(), (std::vector<std::string>{"Tool2"}));
    EXPECT_EQ(Shown(Icons).size(), 1U);
    ASSERT_EQ(audio->played.size(), 2U);
    EXPECT_EQ(audio->played[1].first, SoundType::BackpackLoadOrUnloadFail);
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Backpack::Tests
