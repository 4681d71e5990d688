#pragma once

#include <memory>

#include "Platform/Di/Inject.h"
#include "Platform/Di/Interfaces.h"
#include "Platform/Reactive/ReactiveProperty.h"
#include "Quillmoor/Privacy/ATT/ATTControllerBase.h"

namespace Tarnwick::Quillmoor::Privacy::ATT {

// A platform without tracking authorisation: the status stays Unsupported, the question counts as answered
// and asking completes at once, so the start never shows the request.
class ATTUnsupportedController final : public ATTControllerBase {
public:
    using Interfaces = Platform::Di::Interfaces<IATTController>;
    using Inject = Platform::Di::Inject<Tarnwick::UI::IUIRootController, Analytics::IATTAnalyticsController>;

    ATTUnsupportedController(std::shared_ptr<Tarnwick::UI::IUIRootController> uiRootController,
                             std::shared_ptr<Analytics::IATTAnalyticsController> attAnalyticsController);

    Platform::Async::Task<> RequestAuthorizationTracking(Platform::Async::CancellationToken ct) override;
    [[nodiscard]] const Platform::Reactive::IReadOnlyReactiveProperty<ATTStatus>& CurrentATTStatus()
        const override {
        return status_;
    }
    [[nodiscard]] bool HasTrackingAuthorizationDetermined() const override { return true; }

private:
    Platform::Reactive::ReactiveProperty<ATTStatus> status_{ATTStatus::Unsupported};
};

}  // namespace Tarnwick::Quillmoor::Privacy::ATT
