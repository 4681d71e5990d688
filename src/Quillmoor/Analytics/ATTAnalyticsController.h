#pragma once

#include <memory>
#include <string>

#include "Platform/Di/Inject.h"
#include "Platform/Di/Interfaces.h"
#include "Quillmoor/Analytics/IATTAnalyticsController.h"

namespace Tarnwick::Quillmoor::Analytics {

class IAnalyticsController;

// The tracking-authorisation screens as UI actions. The request runs only where the system asks for it,
// so on this platform these events come from tests alone.
class ATTAnalyticsController final : public IATTAnalyticsController {
public:
    using Interfaces = Platform::Di::Interfaces<IATTAnalyticsController>;
    using Inject = Platform::Di::Inject<IAnalyticsController>;

    explicit ATTAnalyticsController(std::shared_ptr<IAnalyticsController> analyticsController);

    void SendATTGameUIRootOpen() override;
    void SendATTGameUIRootContinue() override;
    void SendATTNativePopupOpen() override;
    void SendATTNativePopupContinue(bool accepted) override;

private:
    void Send(std::string eventName, std::string category, std::string action);

    std::shared_ptr<IAnalyticsController> analyticsController_;
};

}  // namespace Tarnwick::Quillmoor::Analytics
