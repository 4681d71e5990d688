/*
 * Runs the button that shows the advert of each bundle definition and checks the order, the end
 * times and the side effects. SetUp fills a container with fakes around the real handler and
 * resolves the cheat from it; ExecuteAction then starts a chain that goes on over many frames. The
 * tests follow it through the advert's object path on screen and through the show requests that
 * the recording root controller keeps. Frames move the screens, while world.time, moved by hand,
 * sets the offers' end times. A second, smaller fixture checks the debug buttons bound by the two
 * bundle installers.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/Assets/AssetCatalog.h"
#include "Platform/Async/CancellationTokenSource.h"
#include "Platform/Di/Container.h"
#include "Platform/Di/SignalBusInstaller.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/UiPath.h"
#include "Quillmoor/ApplicationFlow/IApplicationFlowController.h"
#include "Quillmoor/Bundle/BundleInstaller.h"
#include "Quillmoor/Bundle/BundleTestSupport.h"
#include "Quillmoor/Bundle/Cheats/ShowAllBundleAdvertisementsCheat.h"
#include "Quillmoor/Bundle/ConversionOfferPopupHandler.h"
#include "Quillmoor/Bundle/UI/BundleAdvertisementUIHandle.h"
#include "Quillmoor/Bundle/UI/BundleAdvertisementUIRoot.h"
#include "Quillmoor/Cheats/DebugSystem/IButtonDebugControl.h"
#include "Quillmoor/DynamicBundles/DynamicBundleInstaller.h"
#include "Quillmoor/Shop/ShopTestSupport.h"
#include "Support/RecordingUIRootController.h"
#include "Support/ScreenFixture.h"

namespace Tarnwick::Quillmoor::Bundle {
namespace {

using Testing::FakeBundles;

// Path of the advert's root object, with the suffix that instantiating a template adds to its
// name. AdvertUp and Close build the path of the close button on it.
constexpr const char* Advert = "BundleAdvertisementUIRoot.prefab(Clone)";

// Drops the registration, so the conversion-offer handler is not reached through the idle pipeline
// and an advert that appears comes from the cheat.
class NoIdlePipeline final : public ApplicationFlow::IApplicationFlowController {
public:
    void RegisterIdleHandler(
        std::shared_ptr<ApplicationFlow::IApplicationFlowIdleHandler> /*handler*/) override {}
    void UnRegisterIdleHandler(
        const std::shared_ptr<ApplicationFlow::IApplicationFlowIdleHandler>& /*handler*/) override {}
};

// The button over the real conversion-offer handler and screen framework; the bundle table is the fake's
// (bundle_t1, live for ten minutes), and the clock stands still.
class ShowAllBundleAdvertisementsCheatTest : public Quillmoor::Testing::ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        // The advert screen is built from this template, so it is registered before anything can
        // ask for the screen.
        BundleAdvertisementUIRoot::RegisterTemplate();
        // Wraps the fixture's own controller: requests are kept for the test and the adverts still
        // appear on screen.
        screens = std::make_shared<Quillmoor::Testing::RecordingUIRootController>(controller);
        world.time->SetUtcNow(Platform::DateTime(2026, 12, 30, 12, 0, 0, 0, Platform::DateTimeKind::Utc));
        // 600 seconds are the ten minutes that the end times below are computed with.
        bundles->config->liveTimeInSeconds = 600;
        container->Bind<IBundleController>().FromInstance(bundles);
        container->Bind<GameSave::IGameSaveController>().FromInstance(world.saves);
        container->Bind<Time::ITimeController>().FromInstance(world.time);
        container->Bind<Tarnwick::UI::IUIRootController>().FromInstance(screens);
        container->Bind<Shop::ShopAggregate>().FromInstance(world.shop);
        container->Bind<IBundleAdvertisementUIMediator>().FromInstance(std::make_shared<Testing::Mediator>());
        container->Bind<Shop::IShopAnalyticsController>().FromInstance(
            std::make_shared<Testing::RecordingShopAnalytics>());
        container->Bind<Shop::IShopFlowController>().FromInstance(
            std::make_shared<Testing::RecordingShopFlow>());
        container->Bind<ApplicationFlow::IApplicationFlowController>().FromInstance(
            std::make_shared<NoIdlePipeline>());
        // Carries the token of context, so the Cancel in TearDown reaches whatever took its token
        // from the container.
        container->Bind<Platform::Async::CancellationToken>().FromInstance(
            std::make_shared<Platform::Async::CancellationToken>(context.Token()));
        container->Bind<Shop::IShopManager>().FromInstance(std::make_shared<Testing::FakeShopManager>());
        container->BindInterfacesAndSelfTo<ConversionOfferPopupHandler>().AsSingle();
        container->BindInterfacesAndSelfTo<ShowAllBundleAdvertisementsCheat>().AsSingle();
        // Comes last because resolving constructs the cheat, and with it what it depends on, from
        // the bindings above.
        cheat = container->Resolve<ShowAllBundleAdvertisementsCheat>();
    }
    void TearDown() override {
        // Cancelled first, so that a flow still waiting on an advert can end while the container
        // and the screens exist.
        context.Cancel();
        cheat.reset();
        container.reset();
        ScreenFixture::TearDown();
    }
    static bool AdvertUp() {
        return Platform::Ui::UiPath::Find(std::string(Advert) + "/Content/CloseButton") != nullptr;
    }
    // The offer the advert of the n-th show request was given.
    [[nodiscard]] std::shared_ptr<const Data::IShopSaveBundle> Offer(std::size_t n) const {
        // Null for a request that was not made and for a handle of another type, so a test stops
        // at its ASSERT_NE instead of reading past the end.
        if (n >= screens->requests.size()) {
            return nullptr;
        }
        const auto handle =
            std::dynamic_pointer_cast<BundleAdvertisementUIHandle>(screens->requests[n].handle);
        return handle ? handle->Model : nullptr;
    }
    void Close() {
        // Lets the show animation finish, since the buttons do not answer before that.
        RunFrames(40);
        ASSERT_TRUE(ClickPath(std::string(Advert) + "/Content/CloseButton"));
        // The click starts the closing; the wait ends once no object has the advert's path.
        RunUntil([] { return Platform::Ui::UiPath::Find(Advert) == nullptr; });
    }

    Shop::Testing::ShopWorld world;
    std::shared_ptr<FakeBundles> bundles = std::make_shared<FakeBundles>();
    Platform::Async::CancellationTokenSource context;
    std::shared_ptr<Quillmoor::Testing::RecordingUIRootController> screens;
    std::shared_ptr<Platform::Di::Container> container = Platform::Di::Container::Create();
    std::shared_ptr<ShowAllBundleAdvertisementsCheat> cheat;
};

// The first offer is made at 12:00 and lives 600 seconds, so it ends at 12:10. The clock moves to
// 12:01 while that advert is open, so the second offer, made after the close, ends at 12:11. Had
// both been made at the click, the second would end at 12:10 too.
TEST_F(ShowAllBundleAdvertisementsCheatTest, EachDefinitionsAdvertShowsAfterThePreviousClosed) {
    bundles->model->SetIsActive(false);  // no running offer: the button needs none
    // The same definition twice: both entries must show, so the cheat may not skip an id it has
    // already shown.
    bundles->definitions = {bundles->config, bundles->config};
    const Platform::DateTime start = world.time->CurrentUtc();
    cheat->ExecuteAction();
    RunUntil([] { return AdvertUp(); });
    ASSERT_EQ(screens->requests.size(), 1U);
    ASSERT_NE(Offer(0), nullptr);
    EXPECT_EQ(Offer(0)->Identifier(), "bundle_t1");
    EXPECT_EQ(Offer(0)->EndTime(),
              Tarnwick::Common::Option<Platform::DateTime>(start + Platform::TimeSpan::FromMinutes(10)));
    world.time->Advance(Platform::TimeSpan::FromMinutes(1));
    // Gives a second request time to turn up too early before the count is checked.
    RunFrames(30);
    EXPECT_EQ(screens->requests.size(), 1U) << "the second waits for the first";
    Close();
    // The second follows by itself, its offer made for the time it starts.
    RunUntil([] { return AdvertUp(); });
    ASSERT_EQ(screens->requests.size(), 2U);
    ASSERT_NE(Offer(1), nullptr);
    EXPECT_EQ(Offer(1)->EndTime(),
              Tarnwick::Common::Option<Platform::DateTime>(start + Platform::TimeSpan::FromMinutes(11)));
    Close();
    // The list is used up after two entries; these frames would let a third request show itself.
    RunFrames(60);
    EXPECT_EQ(screens->requests.size(), 2U);
    EXPECT_EQ(bundles->bought, 0);
    // The saved offer is untouched.
    EXPECT_FALSE(bundles->model->EndTime().HasValue());
}

TEST_F(ShowAllBundleAdvertisementsCheatTest, WithoutDefinitionsNothingShows) {
    bundles->definitions.clear();
    cheat->ExecuteAction();
    // The cheat works across frames, so a check straight after the call would come before an
    // advert could appear.
    RunFrames(60);
    EXPECT_EQ(Platform::Ui::UiPath::Find(Advert), nullptr);
}

// The installers register their screens' templates: gone again after the test.
class BundleCheatsInstallersTest : public ::testing::Test {
protected:
    // Both stores are static state shared by the whole test process, so leftovers would be visible
    // to tests that run later.
    void TearDown() override {
        Platform::Assets::AssetCatalog::Clear();
        Platform::Engine::Resources::Clear();
    }
};

// Two containers, because in a shared one the binding made by the first installer would also
// satisfy the second check.
TEST_F(BundleCheatsInstallersTest, InACheatsBuildEachBundleInstallerBindsItsButton) {
    const auto tiered = Platform::Di::Container::Create();
    tiered->Install<Platform::Di::SignalBusInstaller>();
    tiered->Install<BundleInstaller>();
    EXPECT_TRUE(tiered->HasBinding<DebugSystem::IButtonDebugControl>());
    const auto dynamic = Platform::Di::Container::Create();
    dynamic->Install<Platform::Di::SignalBusInstaller>();
    dynamic->Install<DynamicBundles::DynamicBundleInstaller>();
    EXPECT_TRUE(dynamic->HasBinding<DebugSystem::IButtonDebugControl>());
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Bundle
