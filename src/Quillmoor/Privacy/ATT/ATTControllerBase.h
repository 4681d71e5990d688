#pragma once

#include <memory>

#include "Quillmoor/Privacy/ATT/IATTController.h"

namespace Tarnwick::UI {
class IUIRootController;
}
namespace Tarnwick::Quillmoor::Analytics {
class IATTAnalyticsController;
}

namespace Tarnwick::Quillmoor::Privacy::ATT {

// The request flow every platform shares: the explanation screen, reported when it opens and when the
// player continues, then the platform's question. A platform supplies the status and the question.
class ATTControllerBase : public IATTController {
public:
    Platform::Async::Task<> RunATTAuthorizationRequestFlow(Platform::Async::CancellationToken ct) override;

protected:
    ATTControllerBase(std::shared_ptr<Tarnwick::UI::IUIRootController> uiRootController,
                      std::shared_ptr<Analytics::IATTAnalyticsController> attAnalyticsController);

private:
    std::shared_ptr<Tarnwick::UI::IUIRootController> uiRootController_;
    std::shared_ptr<Analytics::IATTAnalyticsController> attAnalyticsController_;
};

}  // namespace Tarnwick::Quillmoor::Privacy::ATT
