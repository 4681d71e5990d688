/*
 * Declares the popup analytics sender, which is bound under its interface and handed the general
 * analytics controller through its constructor. An event arrives as a shared pointer to const, so
 * sending cannot alter what the popup reported.
 */
#pragma once

#include <memory>

#include "Platform/Di/Inject.h"
#include "Platform/Di/Interfaces.h"
#include "Quillmoor/UI/IOutOfResourcesPopupAnalyticsController.h"

namespace Tarnwick::Quillmoor::Analytics {
class IAnalyticsController;
}

namespace Tarnwick::Quillmoor::UI {

class OutOfResourcesPopupAnalyticsController final : public IOutOfResourcesPopupAnalyticsController {
public:
    using Interfaces = Platform::Di::Interfaces<IOutOfResourcesPopupAnalyticsController>;
    using Inject = Platform::Di::Inject<Analytics::IAnalyticsController>;

    explicit OutOfResourcesPopupAnalyticsController(
        std::shared_ptr<Analytics::IAnalyticsController> analytics);

    void SendOutOfResourcesPopupAnalyticsEvent(
        std::shared_ptr<const IOutOfResourcesPopupAnalyticsEvent> analyticsEvent) override;

private:
    // Shared ownership, so the analytics controller lives at least as long as this object.
    std::shared_ptr<Analytics::IAnalyticsController> analytics_;
};

}  // namespace Tarnwick::Quillmoor::UI
