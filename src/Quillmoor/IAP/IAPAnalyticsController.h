/*
 * Declares the sender of purchase analytics, a thin layer over the analytics dispatcher that keeps
 * the event types out of the purchase code.
 */
#pragma once

#include <memory>

#include "Platform/Di/Inject.h"
#include "Platform/Di/Interfaces.h"
#include "Quillmoor/IAP/IIAPAnalyticsController.h"

namespace Tarnwick::Quillmoor::Analytics {
class IAnalyticsController;
}

namespace Tarnwick::Quillmoor::IAP {

class IAPAnalyticsController final : public IIAPAnalyticsController {
public:
    using Inject = Platform::Di::Inject<Analytics::IAnalyticsController>;
    using Interfaces = Platform::Di::Interfaces<IIAPAnalyticsController>;

    // Throws std::invalid_argument when given null, so analytics_ is set for the object's whole
    // life.
    explicit IAPAnalyticsController(std::shared_ptr<Analytics::IAnalyticsController> analytics);

    void SendIAPSuccess(float purchaseNominalValueUSD) override;

private:
    std::shared_ptr<Analytics::IAnalyticsController> analytics_;
};

}  // namespace Tarnwick::Quillmoor::IAP
