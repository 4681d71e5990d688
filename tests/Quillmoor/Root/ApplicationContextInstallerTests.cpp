/*
 * These tests pin the order in which the application context's rows are listed and then
 * initialised. The first compares the names from Rows() with a literal list. The second builds a
 * real context and has the installer call back with a row number, so that a marker bound at that
 * point records when the context reaches it. The markers and the test share one vector, and the
 * fixture disposes the context before the engine beneath it is torn down.
 */
#include "Quillmoor/Root/ApplicationContextInstaller.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Di/Container.h"
#include "Platform/Di/IInitializable.h"
#include "Platform/Di/SignalBus.h"
#include "Platform/Services/Firebase/FirebaseStandIn.h"
#include "Quillmoor/PlayerProfile/IPlayerProfilesController.h"
#include "Quillmoor/Root/ApplicationContextController.h"
#include "Quillmoor/Root/Bootstrapper.h"
#include "Quillmoor/Root/ContextObject.h"
#include "Quillmoor/Root/IApplicationContextController.h"
#include "Quillmoor/Root/OnApplicationStartSignal.h"
#include "Support/EngineFixture.h"

namespace {

using Tarnwick::Quillmoor::Root::ApplicationContextInstaller;
using Tarnwick::Quillmoor::Root::ContextObject;

TEST(ApplicationContextRows, TheThirtyFiveRowsInTheirOrder) {
    // The order counts as much as the names: OnApplicationStartSignal is row 4 and
    // SignalBusInstaller is row 30, so the signal is declared well before the bus is installed.
    const std::vector<std::string_view> expected{
        "ApplicationSessionInfo",
        "ApplicationAnalyticsController",
        "UIController",
        "OnApplicationStartSignal",
        "PlayerResourcesInstaller",
        "AdvertisementInstaller",
        "AnalyticsInstaller",
        "AndroidBackButtonInstaller",
        "AuthenticationInstaller",
        "AppsFlyerInstaller",
        "ATTInstaller",
        "BuildPipelineInstaller",
        "ConfigurationInstaller",
        "ContentDeliveryInstaller",
        "CrashlyticsInstaller",
        "DeepLinkingInstaller",
        "DiagnosticsInstaller",
        "FacebookInstaller",
        "FirebaseCloudMessagingInstaller",
        "FirebaseInstaller",
        "GameSaveInstaller",
        "GetSocialInstaller",
        "MessagingInstaller",
        "MigrationInstaller",
        "NetworkingInstaller",
        "OnlinePlayInstaller",
        "PlayerLoopInstaller",
        "PrivacyInstaller",
        "RemoteConfigInstaller",
        "SignalBusInstaller",
        "TimeInstaller",
        "UIBlockInstaller",
        "UIRootInstaller",
        "UserWiseInstaller",
        "ApplicationCheatsInstaller",
    };
    // Comparing whole vectors makes a missing, added or swapped row fail alike.
    std::vector<std::string_view> names;
    for (const auto& row : ApplicationContextInstaller::Rows()) {
        names.push_back(row.name);
    }
    EXPECT_EQ(names, expected);
}

// Marks where a row ended in the initialisation order.
class RowMarker final : public Platform::Di::IInitializable {
public:
    // The vector is shared, so a marker held by the container can write to it for as long as that
    // container lives.
    RowMarker(int row, std::shared_ptr<std::vector<int>> order) : row_(row), order_(std::move(order)) {}
    void Initialize() override { order_->push_back(row_); }

private:
    int row_;
    std::shared_ptr<std::vector<int>> order_;
};

class ApplicationContextBuild : public Platform::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Platform::Services::Firebase::FirebaseStandIn::Reset();
    }
    void TearDown() override {
        // A test that fails before it creates the context leaves this null, so the disposal is
        // conditional.
        if (context_) {
            context_->Dispose();
            context_.reset();
        }
        Platform::Services::Firebase::FirebaseStandIn::Reset();
        EngineFixture::TearDown();
    }
    std::shared_ptr<ContextObject> context_;
};

TEST_F(ApplicationContextBuild, TheRealContextInitialisesRowByRowAndItsBusServesSignalsDeclaredBeforeIt) {
    const auto order = std::make_shared<std::vector<int>>();
    context_ = ContextObject::CreateAndInitializeWithMethod(
        [order](Platform::Di::Container& container) {
            Tarnwick::Quillmoor::Root::ApplicationContextController::Bind(container);
            // The callback binds one marker per reported row into the container being filled. As
            // markers are initialised among the real bindings, the recorded numbers show the order
            // of the rows.
            ApplicationContextInstaller installer(
                [order](int row, std::string_view, Platform::Di::Container& rows) {
                    rows.Bind<Platform::Di::IInitializable>().FromInstance(
                        std::make_shared<RowMarker>(row, order));
                });
            container.Install(installer);
        },
        {});

    // Row numbers start at 1, so 35 rows give 1 to 35. A row reported twice or skipped breaks the
    // equality, as does one out of order.
    std::vector<int> expected;
    for (int row = 1; row <= static_cast<int>(ApplicationContextInstaller::Rows().size()); ++row) {
        expected.push_back(row);
    }
    EXPECT_EQ(*order, expected);
    EXPECT_NE(context_->Container()->TryResolve<Tarnwick::Quillmoor::Root::IApplicationContextController>(),
              nullptr);
    EXPECT_NE(
        context_->Container()->TryResolve<Tarnwick::Quillmoor::PlayerProfile::IPlayerProfilesController>(),
        nullptr);
    // The signal is declared in an earlier row than the bus, so this checks that the finished bus
    // knows it: one Fire must reach the one subscriber exactly once.
    const auto bus = context_->Container()->Resolve<Platform::Di::SignalBus>();
    int heard = 0;
    const auto subscription =
        bus->Subscribe<Tarnwick::Quillmoor::Root::OnApplicationStartSignal>([&heard] { ++heard; });
    bus->Fire(Tarnwick::Quillmoor::Root::OnApplicationStartSignal{});
    EXPECT_EQ(heard, 1);
}

}  // namespace
