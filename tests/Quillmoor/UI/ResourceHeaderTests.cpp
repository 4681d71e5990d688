/*
 * Checks the resource header itself: finding, ordering and adding widgets, raising its canvases
 * while tasks run, and opening the shop from its buttons. The fixtures build on one another.
 * ResourceHeaderTest builds the header in a band, ResourceHeaderInFrontTest rebuilds that set-up
 * with a child canvas, and ResourceHeaderButtonTest adds a container of services and calls
 * Setup(). Widgets have two names, a resource id such as money for the header's calls and an
 * object name such as Money for scene lookups. Failures are observed through null results and the
 * recorded logs.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Async/Task.h"
#include "Platform/Async/TaskCompletionSource.h"
#include "Platform/Di/Container.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/LogType.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Ui/Canvas.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/UiFactory.h"
#include "Quillmoor/Gameplay/PromptTutorial/ITutorialController.h"
#include "Quillmoor/Haptics/IHapticsController.h"
#include "Quillmoor/PlayerResources/UI/IResourcePresenter.h"
#include "Quillmoor/PlayerResources/UI/ResourceIconTemplate.h"
#include "Quillmoor/PlayerResources/UI/SimpleResourcePresenter.h"
#include "Quillmoor/Shop/IShopFlowController.h"
#include "Quillmoor/UI/Core/UIController.h"
#include "Quillmoor/UI/ResourceHeaderPresenter.h"
#include "Quillmoor/UI/ResourceHeaderTemplate.h"
#include "Support/FakeTutorialController.h"
#include "Support/RecordingHaptics.h"
#include "Support/ShopFlowStub.h"
#include "Support/UiFixture.h"

namespace Tarnwick::Quillmoor::UI {
namespace {

using Platform::Async::Task;
using Platform::Async::TaskCompletionSource;
using Platform::Engine::GameObject;
using Platform::Engine::LogType;

// Remembers which section and source each ShowShop() call asked for, in call order, and finishes
// at once so that no test has to wait for a shop to close.
class RecordingShopFlow final : public Quillmoor::Testing::ShopFlowStub {
public:
    struct Opening {
        std::string section;
        Shop::ShopNavigationSource source;
    };
    Task<> ShowShop(Tarnwick::Common::Option<std::string> targetSection, Shop::ShopNavigationSource source,
                    Platform::Async::CancellationToken /*ct*/) override {
        openings.push_back({targetSection.GetOrElse(""), source});
        return Task<>::CompletedTask();
    }
    Task<PlayerResources::OutOfResourcesResult> ShowOutOfResourcesFlow(
        MissingResources /*missing*/, bool /*only*/, Platform::Async::CancellationToken /*ct*/) override {
        // A fixed answer that leaves openings alone, so the list counts ShowShop() calls only.
        return Task<PlayerResources::OutOfResourcesResult>::FromResult(
            PlayerResources::OutOfResourcesResult::StillNotEnoughCoins);
    }
    std::vector<Opening> openings;
};

using RecordingHaptics = ::Tarnwick::Quillmoor::Testing::RecordingHaptics;

// Starts with the tutorial completed, so the header's buttons work unless a test sets completed to
// false.
class SettableTutorial final : public Platform::Testing::FakeTutorialController {
public:
    SettableTutorial() { completed = true; }
};

// The main screen's header as the scene builds it, in a safe-area band at the top of the screen.
class ResourceHeaderTest : public Platform::Testing::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        auto& band = Platform::Ui::UiFactory::CreateRect(Root(), "ResourceHeader", {1080, 200});
        // Anchored from the top-left to the top-right corner, so the band follows the screen's
        // width. Its height becomes ResourceHeaderTemplate::Height in place of the 200 it was
        // created with.
        band.Set({0, 1}, {1, 1}, {0.5F, 1}, {0, 0}, {0, ResourceHeaderTemplate::Height});
        header = &ResourceHeaderTemplate::Build(band.GetGameObject());
        LayOut();
    }

    // Takes the object name, not the resource id, and follows the result without a null check, so
    // the name has to be that of an existing child of Content.
    [[nodiscard]] GameObject& Widget(const char* name) const {
        return header->Content->Find(name)->GetGameObject();
    }
    // Goes through the children in sibling order, so the result tells the order as well as which
    // widgets are active.
    [[nodiscard]] std::vector<std::string> ShownWidgets() const {
        std::vector<std::string> names;
        auto* content = header->Content.Get();
        for (int index = 0; index < content->ChildCount(); ++index) {
            auto& child = content->GetChild(index)->GetGameObject();
            if (child.ActiveSelf()) {
                names.push_back(child.Name());
            }
        }
        return names;
    }
    // Orders of the header canvas and of its one child canvas.
    [[nodiscard]] std::pair<int, int> Orders() const {
        // ResourceHeaderTest leaves child null; only ResourceHeaderInFrontTest sets it, so
        // Orders() is for tests on that fixture.
        return {header->Canvas()->SortingOrder(), child->SortingOrder()};
    }

    ResourceHeaderPresenter* header = nullptr;
    Platform::Ui::Canvas* child = nullptr;
};

TEST_F(ResourceHeaderTest, TheBuiltInWidgetsAreRegisteredAndAnchorFlyers) {
    // The experience id belongs to the object named Level; the other three differ from their
    // object names only in case. An id that was never registered gives null.
    EXPECT_EQ(header->GetResourceTransform("experience"), &Widget("Level").GetTransform());
    EXPECT_EQ(header->GetResourceTransform("energy"), &Widget("Energy").GetTransform());
    EXPECT_EQ(header->GetResourceTransform("money"), &Widget("Money").GetTransform());
    EXPECT_EQ(header->GetResourceTransform("gems"), &Widget("Gems").GetTransform());
    EXPECT_EQ(header->GetResourceTransform("RES_BingoBalls"), nullptr);
    EXPECT_EQ(&header->ResourcesParent(), header->Content.Get());
}

TEST_F(ResourceHeaderTest, ASevenDigitBalanceShowsWholeOnOneLine) {
    // Level is left out because the check goes through SimpleResourcePresenter, and the level
    // badge is not a resource widget.
    for (const char* name : {"Energy", "Money", "Gems"}) {
        auto* amount = Widget(name).GetComponent<SimpleResourcePresenter>()->Amount.Get();
        ASSERT_NE(amount, nullptr) << name;
        amount->SetText("1234567");
        // The text has to be laid out again before its measurements are read, or they would
        // describe the earlier amount.
        LayOut();
        const auto& layout = amount->Layout();
        EXPECT_EQ(layout.lines.size(), 1U) << name;
        EXPECT_FALSE(layout.truncated || layout.brokeWords) << name;
        // The half unit allows for rounding: in a box 120 wide, content of 120.5 passes and 121
        // fails.
        EXPECT_LE(layout.contentWidth, amount->GetRectTransform()->GetRect().width + 0.5F) << name;
        EXPECT_GE(layout.fontSize, 20.0F) << name << ": too small to read";
    }
}

TEST_F(ResourceHeaderTest, PresentResourcesShowsTheListedWidgetsInTheListedPlaces) {
    // Gems goes to index 0, the unknown id uses up index 1 and Money lands on 2. A hidden widget
    // fills the gap at 1, so nothing is drawn for the unknown id.
    ASSERT_TRUE(header->PresentResources({"gems", "RES_BingoBalls", "money"}).IsCompleted());

    EXPECT_FALSE(Widget("Level").ActiveSelf());
    EXPECT_FALSE(Widget("Energy").ActiveSelf());
    EXPECT_EQ(Widget("Gems").GetTransform().GetSiblingIndex(), 0);
    EXPECT_EQ(Widget("Money").GetTransform().GetSiblingIndex(), 2) << "the unknown id still takes a place";

    // A list describes the full result and is not added to the last one: the two hidden widgets
    // return and the order is the new one.
    static_cast<void>(header->PresentResources({"experience", "energy", "money", "gems"}));
    EXPECT_EQ(ShownWidgets(), (std::vector<std::string>{"Level", "Energy", "Money", "Gems"}));
}

TEST_F(ResourceHeaderTest, LookupsAnswerWidgetsAndSayWhatIsMissing) {
    // Counted first so that the try form can be shown to add no log entry, whatever was logged
    // before.
    const int before = Logs().Count(LogType::Exception);
    IResourcePresenter* presenter = nullptr;
    EXPECT_TRUE(header->TryGetResourcePresenter("money", presenter));
    EXPECT_EQ(presenter, Widget("Money").GetComponent<SimpleResourcePresenter>());
    EXPECT_EQ(header->GetResourcePresenterAsync("gems").Result(),
              Widget("Gems").GetComponent<IResourcePresenter>());

    // The presenter variable still holds the money widget here, so a failed lookup has to
    // overwrite it with null and not just return false.
    EXPECT_FALSE(header->TryGetResourcePresenter("foo", presenter));
    EXPECT_EQ(presenter, nullptr);
    EXPECT_EQ(Logs().Count(LogType::Exception), before) << "the try form is quiet";

    // Unlike the try form, this one logs an exception that names the id, and still returns null
    // instead of throwing.
    EXPECT_EQ(header->GetResourcePresenter("foo"), nullptr);
    EXPECT_EQ(Logs().Count(LogType::Exception, "Resource Presenter with given id 'foo' was not found."), 1);
    // The level is the level badge's, not a resource widget.
    EXPECT_EQ(header->GetResourcePresenter("experience"), nullptr);
    // The experience id is registered, so its transform can be found, but the object offers no
    // IResourcePresenter. That gets its own message, distinct from the one for an unknown id.
    EXPECT_EQ(Logs().Count(
                  LogType::Exception,
                  "Registered resource presenter 'Level' (experience) doesn't implement IResourcePresenter"),
              1);
}

TEST_F(ResourceHeaderTest, AddedWidgetsWaitHiddenUntilPresented) {
    auto& icon = PlayerResources::ResourceIconTemplate::Build(Root(), "Bingo", nullptr);
    // The id has to be loaded before the widget is added, since the header registers the widget
    // under it; the icon without one is refused below.
    icon.LoadResource("RES_BingoBalls", 0);

    // Reading the result straight away, with no frames run, relies on AddResource() finishing
    // within the call.
    auto* added = header->AddResource(icon.GetGameObject()).Result();
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->ResourceIdentifier(), "RES_BingoBalls");
    // The header keeps a copy under Content and leaves the object passed in where it was. The copy
    // has the same name but starts inactive, so adding a widget does not change what is on screen.
    auto* copy = header->GetResourceTransform("RES_BingoBalls");
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, &icon.GetTransform());
    EXPECT_EQ(copy->GetGameObject().Name(), "Bingo");
    EXPECT_EQ(copy->Parent(), header->Content.Get());
    EXPECT_FALSE(copy->GetGameObject().ActiveSelf());
    EXPECT_TRUE(icon.GetGameObject().ActiveSelf()) << "the template keeps its own state";

    static_cast<void>(header->PresentResources({"RES_BingoBalls", "gems"}));
    EXPECT_TRUE(copy->GetGameObject().ActiveSelf());
    EXPECT_EQ(copy->GetSiblingIndex(), 0);

    EXPECT_EQ(header->AddResource(icon.GetGameObject()).Result(), nullptr) << "an id is registered once";
    auto& anonymous = PlayerResources::ResourceIconTemplate::Build(Root(), "NoId", nullptr);
    EXPECT_EQ(header->AddResource(anonymous.GetGameObject()).Result(), nullptr);
    // One entry is for the repeated id and one for the icon with no id; both calls also returned
    // null.
    EXPECT_EQ(Logs().Count(LogType::Exception, "cannot be added"), 2);
}

// The header's canvas with one canvas below it, as a widget with its own effects has.
class ResourceHeaderInFrontTest : public ResourceHeaderTest {
protected:
    // Calls UiFixture::SetUp() and skips that of ResourceHeaderTest, because the band has to be
    // inactive while the header is built. It is switched on only when the child canvas and both
    // sorting orders, 3 and 40, are in place, so the header becomes active with all of them
    // present.
    void SetUp() override {
        UiFixture::SetUp();
        auto& band = Platform::Ui::UiFactory::CreateRect(Root(), "ResourceHeader", {1080, 200});
        band.GetGameObject().SetActive(false);
        header = &ResourceHeaderTemplate::Build(band.GetGameObject());
        band.GetGameObject().GetComponent<Platform::Ui::Canvas>()->SetSortingOrder(3);
        auto& sparkles = Platform::Ui::UiFactory::CreateRect(Widget("Gems").GetTransform(), "Sparkles");
        child = &sparkles.GetGameObject().AddComponent<Platform::Ui::Canvas>();
        child->SetSortingOrder(40);
        band.GetGameObject().SetActive(true);
    }
};

TEST_F(ResourceHeaderInFrontTest, OverlappingTasksKeepTheHeaderInFrontUntilTheLastEnds) {
    ASSERT_EQ(header->ChildCanvases().size(), 1U);
    TaskCompletionSource<> first;
    TaskCompletionSource<> second;
    // The orders change within the call, before any frame runs: the header goes from 3 to 10000
    // and its child from 40 to one above that.
    header->BringResourceHeaderInFront(first.GetTask());
    EXPECT_EQ(Orders(), std::make_pair(10000, 10001));
    EXPECT_TRUE(header->Canvas()->OverrideSorting());

    header->BringResourceHeaderInFront(second.GetTask());
    // The earlier task ends while the second is still open. Putting the orders back at this point
    // would drop the header behind while something still needs it in front.
    first.TrySetResult();
    RunFrames(2);
    EXPECT_EQ(Orders(), std::make_pair(10000, 10001)) << "the second task still holds it";

    second.TrySetResult();
    RunFrames(2);
    // The header returns to its own 3, but the child takes 3 + 1 = 4 and not the 40 it started
    // with.
    EXPECT_EQ(Orders(), std::make_pair(3, 4)) << "children go to the header's order + 1";
    EXPECT_FALSE(header->IsInFront());

    // The end of the first pass must leave nothing behind: the order to go back to is again 3, not
    // the raised 10000.
    TaskCompletionSource<> third;
    header->BringResourceHeaderInFront(third.GetTask());
    EXPECT_EQ(Orders(), std::make_pair(10000, 10001)) << "a later call starts a new pass";
    third.TrySetResult();
    RunFrames(2);
    EXPECT_EQ(Orders(), std::make_pair(3, 4));
}

TEST_F(ResourceHeaderInFrontTest, AFailedOrCancelledTaskIsDroppedAndTheOrdersComeBack) {
    TaskCompletionSource<> failing;
    TaskCompletionSource<> cancelled;
    TaskCompletionSource<> last;
    header->BringResourceHeaderInFront(failing.GetTask());
    header->BringResourceHeaderInFront(cancelled.GetTask());
    header->BringResourceHeaderInFront(last.GetTask());

    // Two of the three tasks end badly, one by an exception and one by cancellation. Neither may
    // stop the wait for the tasks after it, or the header would come down early or stay raised for
    // good.
    failing.TrySetException(std::make_exception_ptr(std::runtime_error("screen broke")));
    cancelled.TrySetCanceled();
    RunFrames(2);
    EXPECT_EQ(Orders(), std::make_pair(10000, 10001)) << "the queue went on to the last task";
    last.TrySetResult();
    RunFrames(2);
    EXPECT_EQ(Orders(), std::make_pair(3, 4));
    // The exception is not lost: it is logged once, though the pass carries on.
    EXPECT_EQ(Logs().Count(LogType::Exception, "screen broke"), 1);

    // With nothing to wait for, the orders are already 3 and 4 when the call returns, with no
    // frame run.
    header->BringResourceHeaderInFront(Task<>::CompletedTask());
    EXPECT_EQ(Orders(), std::make_pair(3, 4)) << "a finished task passes at once";
}

// The header's buttons with their services injected as the game context does.
class ResourceHeaderButtonTest : public ResourceHeaderTest {
protected:
    void SetUp() override {
        ResourceHeaderTest::SetUp();
        // The services are all bound before Setup() gets the container, so the header can find
        // each of them there.
        popups = UIController::Factory().Create();
        container->Bind<UIController>().FromInstance(popups);
        container->Bind<Shop::IShopFlowController>().FromInstance(shop);
        container->Bind<Haptics::IHapticsController>().FromInstance(haptics);
        container->Bind<Gameplay::PromptTutorial::ITutorialController>().FromInstance(tutorial);
        header->Setup(*container);
    }
    void TearDown() override {
        popups.reset();
        ResourceHeaderTest::TearDown();
    }
    // Lays out first so that the click meets the widgets where they are now. True means the click
    // reached the widget, not that the header acted on it, which is why tests that expect no
    // reaction still assert it.
    bool Tap(const char* widget) {
        LayOut();
        return ClickPath(std::string("Canvas/ResourceHeader/HeaderContent/") + widget);
    }

    std::shared_ptr<Platform::Di::Container> container = Platform::Di::Container::Create();
    std::shared_ptr<UIController> popups;
    std::shared_ptr<RecordingShopFlow> shop = std::make_shared<RecordingShopFlow>();
    std::shared_ptr<RecordingHaptics> haptics = std::make_shared<RecordingHaptics>();
    std::shared_ptr<SettableTutorial> tutorial = std::make_shared<SettableTutorial>();
};

TEST_F(ResourceHeaderButtonTest, EachWidgetOpensItsShopSectionWithASelectionTick) {
    ASSERT_TRUE(Tap("Energy"));
    ASSERT_TRUE(Tap("Money"));
    ASSERT_TRUE(Tap("Gems"));

    // The names do not match one to one: the Money widget opens the section called Coins and
    // reports GoldHUD as its source. The size is asserted before the entries are read.
    ASSERT_EQ(shop->openings.size(), 3U);
    EXPECT_EQ(shop->openings[0].section, "Energy");
    EXPECT_EQ(shop->openings[0].source, Shop::ShopNavigationSource::EnergyHUD);
    EXPECT_EQ(shop->openings[1].section, "Coins");
    EXPECT_EQ(shop->openings[1].source, Shop::ShopNavigationSource::GoldHUD);
    EXPECT_EQ(shop->openings[2].section, "Gems");
    EXPECT_EQ(shop->openings[2].source, Shop::ShopNavigationSource::GemsHUD);
    // Exactly one tick for each of the three taps, each of the same type.
    EXPECT_EQ(haptics->played, std::vector<Haptics::HapticType>(3, Haptics::HapticType::Selection));
}

TEST_F(ResourceHeaderButtonTest, NothingHappensWhileAPopupIsUpOrTheTutorialRuns) {
    // A popup is up when an active object sits under the parent with this name, so a bare object
    // is enough to stand in for one.
    auto& popupsObject = Platform::Ui::UiFactory::CreateRect(Root(), UIController::PopupParentName, {1, 1});
    auto* popup = GameObject::Create("SomePopup", &popupsObject.GetTransform());
    ASSERT_TRUE(Tap("Money"));
    // The popup is switched off before the tutorial is reopened, so each of the two taps has a
    // single reason to be ignored.
    popup->SetActive(false);
    tutorial->completed = false;
    ASSERT_TRUE(Tap("Gems"));

    EXPECT_TRUE(shop->openings.empty());
    EXPECT_TRUE(haptics->played.empty());

    // With both obstacles gone the same tap works, which shows that the earlier ones were blocked
    // and not missed. A count of 1 also shows that they were dropped and not saved for later.
    tutorial->completed = true;
    ASSERT_TRUE(Tap("Gems"));
    EXPECT_EQ(shop->openings.size(), 1U);
}

// Uses the base fixture because the button fixture always binds a shop. The container is empty, so
// Setup() has to accept that the services are absent, and the tap ends in a plain log entry.
TEST_F(ResourceHeaderTest, WithoutTheShopATapOnlySaysSo) {
    auto container = Platform::Di::Container::Create();
    header->Setup(*container);
    LayOut();
    ASSERT_TRUE(ClickPath("Canvas/ResourceHeader/HeaderContent/Money"));
    EXPECT_EQ(Logs().Count(LogType::Log, "shop not available"), 1);
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::UI
