/*
 * Exercises the shop popup through the UIController, the signal bus and the back button rather
 * than by calling the presenter's own methods. The fixture builds a header, a hidden popup and a
 * container, and the tests then open the popup with a payload that picks its scroll position.
 * Opening and scrolling take frames, so tests run frames before they check a position. Closing is
 * observed through a counter of ShopClosedSignal and through the task that ShowPopupTask returns.
 * The last tests destroy the popup or stop the application part way.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Core/Subscription.h"
#include "Platform/Di/Container.h"
#include "Platform/Di/SignalBus.h"
#include "Platform/Di/SignalBusInstaller.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"
#include "Platform/Localization/Localize.h"
#include "Platform/Ui/ContentSizeFitter.h"
#include "Platform/Ui/LayoutElement.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/ScrollRect.h"
#include "Platform/Ui/UiFactory.h"
#include "Platform/Ui/VerticalLayoutGroup.h"
#include "Quillmoor/Shop/ShopClosedSignal.h"
#include "Quillmoor/Shop/ShopFocusCategorySignal.h"
#include "Quillmoor/Shop/UI/ShopCategoryTitlePresenter.h"
#include "Quillmoor/Shop/UI/ShopPresenter.h"
#include "Quillmoor/Time/UI/LocalizedDeadlinePresenter.h"
#include "Quillmoor/UI/Core/AndroidBackButton/AndroidBackButtonController.h"
#include "Quillmoor/UI/Core/UIController.h"
#include "Quillmoor/UI/ResourceHeaderPresenter.h"
#include "Quillmoor/UI/ResourceHeaderTemplate.h"
#include "Support/FakeBackButtonInput.h"
#include "Support/UiFixture.h"

namespace Tarnwick::Quillmoor::Shop {
namespace {

using Platform::Engine::GameObject;
using Platform::Ui::UiFactory;

// Serves both as the scene object's name and as the key given to the UIController, so the two uses
// must stay equal.
constexpr const char* PopupName = "ShopPopup";
// Used twice: as the gap between layout children, and as the distance a focused title is expected
// to keep from the top of the window.
constexpr float Spacing = 20;
// Chosen to match no expected end position. The twelve children and eleven gaps are 6*100 + 6*600
// + 11*20 = 4420 tall, so a window 1000 tall can scroll 3420. Coins comes to rest 2140 down, about
// 0.37, Gems 2860 down, about 0.16, and the top is 1.
constexpr float StartPosition = 0.3F;
// More than the settle delay and the scroll together.
constexpr int SettleFrames = 60;

// The older shop popup under "Popups" as a scene would hold it: a scrolling page of six sections, each a
// title over a tall block, the resource header beside it, and the popup layer set up with a game container
// that declares the shop's signals.
class ShopPresenterTest : public Platform::Testing::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        auto& band = UiFactory::CreateRect(Root(), "ResourceHeader", {1080, 200});
        band.Set({0, 1}, {1, 1}, {0.5F, 1}, {0, 0}, {0, UI::ResourceHeaderTemplate::Height});
        // The header has to exist before BuildPopup runs, since that hands this pointer to the
        // presenter.
        header = &UI::ResourceHeaderTemplate::Build(band.GetGameObject());

        auto* popups = GameObject::Create(UI::UIController::PopupParentName, &Root());
        popups->AddComponent<Platform::Ui::RectTransform>().Stretch();
        presenter = &BuildPopup(popups->GetTransform());
        auto* other = GameObject::Create("OtherPopup", &popups->GetTransform());
        other->AddComponent<Platform::Ui::RectTransform>();
        // Starts inactive, so finding it active later shows that the queue opened it.
        other->SetActive(false);

        backButtons = std::make_shared<AndroidBackButton::AndroidBackButtonController>(
            std::make_shared<Testing::FakeBackButtonInput>());
        container = Platform::Di::Container::Create();
        container->Install<Platform::Di::SignalBusInstaller>();
        container->Bind<AndroidBackButton::IAndroidBackButtonController>().FromInstance(backButtons);
        bus = container->Resolve<Platform::Di::SignalBus>();
        // Both signals are declared before the subscription below and before any test fires one.
        bus->DeclareSignal<ShopClosedSignal>();
        bus->DeclareSignal<ShopFocusCategorySignal>();
        closedListener = bus->Subscribe<ShopClosedSignal>([this] { ++closedSignals; });
        ui = UI::UIController::Factory().Create();
        // Injected last, once the back button binding and the signals are in place.
        container->Inject(*ui);
        LayOut();
        Logs().Clear();  // the header's own complaints about a bare scene
    }
    void TearDown() override {
        // The listener captures this fixture, so it is dropped before the base class takes the
        // scene down.
        closedListener.Dispose();
        UiFixture::TearDown();
    }

    // Builds a hidden popup and also repoints the scroll member at the new page. The caller must
    // store the returned presenter, as a test that destroys the popup calls this again for a
    // replacement.
    ShopPresenter& BuildPopup(Platform::Engine::Transform& popups) {
        auto& popup = UiFactory::CreateRect(popups, PopupName, {1080, 1920});
        popup.Stretch();
        auto& script = popup.GetGameObject().AddComponent<ShopPresenter>();
        scroll = &UiFactory::CreateScrollView(popup, "ShopScrollView", {1080, 1000});
        scroll->SetHorizontal(false);
        Platform::Ui::RectTransform& content = *scroll->Content();
        auto& layout = content.GetGameObject().AddComponent<Platform::Ui::VerticalLayoutGroup>();
        layout.SetSpacing(Spacing);
        layout.SetChildControlWidth(true);
        layout.SetChildControlHeight(true);
        // Without forced expansion the children keep their preferred heights, which places section
        // i's title 720*i below the top of the content: Tools at 720, Coins at 2160, Gems at 2880.
        layout.SetChildForceExpandHeight(false);
        content.GetGameObject().AddComponent<Platform::Ui::ContentSizeFitter>().SetVerticalFit(
            Platform::Ui::ContentSizeFitter::FitMode::PreferredSize);
        for (const char* section : {"Flash Sales", "Tools", "Energy", "Coins", "Gems", "Bundles"}) {
            auto& title = UiFactory::CreateRect(content, std::string(section) + "Title", {1000, 100});
            title.GetGameObject().AddComponent<Platform::Ui::LayoutElement>().SetPreferredHeight(100);
            // The id that payloads and focus signals name; the object's own name has "Title"
            // added.
            title.GetGameObject().AddComponent<ShopCategoryTitlePresenter>().categoryId = section;
            auto& block = UiFactory::CreateRect(content, section, {1000, 600});
            block.GetGameObject().AddComponent<Platform::Ui::LayoutElement>().SetPreferredHeight(600);
        }
        script.ShopScrollView = scroll;
        script.ResourceHeader = header;
        popup.GetGameObject().SetActive(false);
        return script;
    }

    [[nodiscard]] GameObject& Popup() const { return presenter->GetGameObject(); }
    [[nodiscard]] float Position() const { return scroll->VerticalNormalizedPosition(); }
    // How far the section's title stands below the top of the page's window, in screen pixels.
    [[nodiscard]] float TitleBelowTop(const std::string& section) const {
        const auto* title = ShopCategoryTitlePresenter::FindTitle(*scroll->Content(), section);
        const auto titleRect = ScreenRect(*title);
        const auto viewRect = ScreenRect(*scroll->Viewport());
        return (viewRect.y + viewRect.height) - (titleRect.y + titleRect.height);
    }
    void Queue(bool resetToTop, std::string section) {
        // The payload travels in a std::any, which gives its value back only as the exact type
        // stored, so it is built as ShopPresenter::Payload here.
        ui->QuePopup(PopupName, std::any(ShopPresenter::Payload{resetToTop, std::move(section)}));
    }

    UI::ResourceHeaderPresenter* header = nullptr;
    ShopPresenter* presenter = nullptr;
    Platform::Ui::ScrollRect* scroll = nullptr;
    std::shared_ptr<AndroidBackButton::AndroidBackButtonController> backButtons;
    std::shared_ptr<Platform::Di::Container> container;
    std::shared_ptr<Platform::Di::SignalBus> bus;
    std::shared_ptr<UI::UIController> ui;
    Platform::Subscription closedListener;
    // Adds up over a whole test; GoogleTest makes a new fixture for each test, so it starts from 0
    // every time.
    int closedSignals = 0;
};

TEST_F(ShopPresenterTest, TheQueuedPopupOpensWhereItsPayloadSays) {
    const struct {
        const char* name;
        bool resetToTop;
        const char* section;
        float position;  // the page's end position, or -1 for the section's title at the top
    } cases[] = {{"as it was", false, "", StartPosition},
                 {"to the top", true, "", 1},
                 {"to the top, unknown section", true, "Vault", 1},
                 {"to a section", false, "Coins", -1},
                 {"to the top, then a section", true, "Gems", -1}};
    // Opened once before, so the page is laid out and has a position to keep.
    Queue(false, "");
    RunFrames(SettleFrames);
    ui->ClosePopup(PopupName);
    RunFrame();
    for (const auto& c : cases) {
        // Reset on each pass, so that the end position of the previous case cannot satisfy the
        // next one.
        scroll->SetVerticalNormalizedPosition(StartPosition);

        Queue(c.resetToTop, c.section);
        RunFrames(SettleFrames);
        ASSERT_TRUE(Popup().ActiveSelf()) << c.name;
        if (c.position >= 0) {
            EXPECT_NEAR(Position(), c.position, 1e-4) << c.name;
        } else {
            EXPECT_NEAR(TitleBelowTop(c.section), Spacing, 1) << c.name;
        }
        ui->ClosePopup(PopupName);
        RunFrame();
    }
}

TEST_F(ShopPresenterTest, WhileUpItHoldsTheQueueAndTheHeaderInFrontAndTheBackKeyClosesIt) {
    Queue(true, "");
    ui->QuePopup("OtherPopup");
    RunFrames(SettleFrames);
    ASSERT_TRUE(Popup().ActiveSelf());
    EXPECT_TRUE(header->IsInFront());
    EXPECT_FALSE(ui->GetPopup("OtherPopup").ActiveSelf()) << "the queue waits for the shop";
    EXPECT_EQ(closedSignals, 0);

    backButtons->HandleAndroidBackButtonPressed();
    // No frame runs between the key press and these checks: the popup must hide and signal at
    // once, while the header and the queue get two frames to follow.
    EXPECT_FALSE(Popup().ActiveSelf());
    EXPECT_EQ(closedSignals, 1);
    RunFrames(2);
    EXPECT_FALSE(header->IsInFront());
    EXPECT_TRUE(ui->GetPopup("OtherPopup").ActiveSelf()) << "the queue goes on once the shop closed";
}

TEST_F(ShopPresenterTest, ItsPresentationLastsUntilItIsClosed) {
    auto presented = ui->ShowPopupTask(PopupName, std::any(ShopPresenter::Payload{true, "Energy"}));
    RunFrames(SettleFrames);
    EXPECT_FALSE(presented.IsCompleted());
    ui->ClosePopup(PopupName);
    // Checked without running a frame, so closing must complete the task within the ClosePopup
    // call itself.
    EXPECT_TRUE(presented.IsCompletedSuccessfully());
    EXPECT_EQ(closedSignals, 1);
}

TEST_F(ShopPresenterTest, FocusSignalsScrollItWhileItIsUp) {
    Queue(true, "");
    RunFrames(SettleFrames);
    bus->Fire(ShopFocusCategorySignal(std::string("Gems")));
    RunFrames(SettleFrames);
    EXPECT_NEAR(TitleBelowTop("Gems"), Spacing, 1);
    bus->Fire(ShopFocusCategorySignal());  // no section: nothing moves
    RunFrames(SettleFrames);
    EXPECT_NEAR(TitleBelowTop("Gems"), Spacing, 1);
    // Tools lies above Gems, so this scroll runs back up the page, from 2860 down to 700 down.
    bus->Fire(ShopFocusCategorySignal(std::string("Tools")));
    RunFrames(SettleFrames);
    EXPECT_NEAR(TitleBelowTop("Tools"), Spacing, 1);
}

TEST_F(ShopPresenterTest, APopupDestroyedWhileItOpensOrWaitsEndsItsPresentationAndFreesTheHeader) {
    // Five frames catch the popup while it opens; SettleFrames catches it once it has settled and
    // waits to be closed.
    for (const int frames : {5, SettleFrames}) {
        // Fetched before the destruction, because Popup() goes through the presenter that dies
        // with it.
        auto* popups = &Popup().GetTransform().Parent()->GetGameObject();
        auto presented = ui->ShowPopupTask(PopupName, std::any(ShopPresenter::Payload{true, "Coins"}));
        RunFrames(frames);
        Platform::Engine::Object::Destroy(&Popup());
        RunFrames(SettleFrames);
        EXPECT_TRUE(presented.IsCompletedSuccessfully()) << frames;
        EXPECT_FALSE(header->IsInFront()) << frames;
        presenter = &BuildPopup(popups->GetTransform());
        LayOut();
    }
    // One signal for each pass, though ClosePopup is never called here.
    EXPECT_EQ(closedSignals, 2);
    EXPECT_EQ(Logs().Count(Platform::Engine::LogType::Exception), 0);
}

// The game ends with the popup up (run under the address sanitizer, this is where a handle held across a
// wait would be used after it is freed): while it opens, its presentation goes with the game's frames;
// once it waits, the popup's end closes it.
TEST_F(ShopPresenterTest, TheGameMayEndWhileItOpens) {
    auto presented = ui->ShowPopupTask(PopupName, std::any(ShopPresenter::Payload{false, "Gems"}));
    RunFrames(3);
    StopApplication();
    EXPECT_FALSE(presented.IsFaulted());
}

TEST_F(ShopPresenterTest, TheGameMayEndWhileItWaitsToBeClosed) {
    auto presented = ui->ShowPopupTask(PopupName, std::any(ShopPresenter::Payload{false, "Gems"}));
    RunFrames(SettleFrames);
    StopApplication();
    // Nothing closes the popup explicitly, so the completed task and the single signal both come
    // from stopping the application.
    EXPECT_TRUE(presented.IsCompletedSuccessfully());
    EXPECT_EQ(closedSignals, 1);
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Shop
