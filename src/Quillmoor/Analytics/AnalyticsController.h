/*
 * Declares the dispatcher between the code that raises events and the providers that report them.
 * Events arrive as an untyped pointer plus the type of their interface, which lets one virtual
 * method carry every kind of event.
 */
#pragma once

#include <memory>
#include <typeindex>

#include "Platform/Di/Inject.h"
#include "Platform/Di/Interfaces.h"
#include "Quillmoor/Analytics/IAnalyticsController.h"

namespace Platform::Di {
class Container;
}

namespace Tarnwick::Quillmoor::Analytics {

namespace AppsFlyer {
class IAppsFlyerController;
}
namespace Facebook {
class IFacebookAnalyticsController;
}
namespace Google {
class IGoogleAnalyticsController;
}

// Hands each event to every provider bound for the interface it was raised as, in binding order, and
// starts the provider SDKs with the game-server session. Callers reach it through the start-up buffer.
class AnalyticsController final : public IAnalyticsController {
public:
    using Interfaces = Platform::Di::Interfaces<IAnalyticsController>;
    using Inject = Platform::Di::Inject<AppsFlyer::IAppsFlyerController, Google::IGoogleAnalyticsController,
                                        Facebook::IFacebookAnalyticsController, Platform::Di::Container>;

    // The container comes as a reference while the providers come as shared pointers.
    AnalyticsController(std::shared_ptr<AppsFlyer::IAppsFlyerController> appsFlyerController,
                        std::shared_ptr<Google::IGoogleAnalyticsController> googleAnalyticsController,
                        std::shared_ptr<Facebook::IFacebookAnalyticsController> facebookAnalyticsController,
                        Platform::Di::Container& diContainer);

    void StartAnalyticsServices(
        const std::shared_ptr<Platform::Services::GameServer::ISession>& session) override;
    using IAnalyticsController::HandleSignal;
    // The pointer must address the very interface that eventType names, since the registered step
    // casts it straight back to that type. The using line above keeps the base class's other
    // overloads visible, which this override would hide.
    void HandleSignal(std::type_index eventType, std::shared_ptr<const void> analyticsEvent) override;

private:
    std::shared_ptr<AppsFlyer::IAppsFlyerController> appsFlyerController_;
    std::shared_ptr<Google::IGoogleAnalyticsController> googleAnalyticsController_;
    std::shared_ptr<Facebook::IFacebookAnalyticsController> facebookAnalyticsController_;
    // Not owned: the container must outlive this object, as each routed event uses it.
    Platform::Di::Container& diContainer_;
};

}  // namespace Tarnwick::Quillmoor::Analytics
