#pragma once

#include <memory>

#include "Platform/Di/Inject.h"
#include "Platform/Di/Interfaces.h"
#include "Quillmoor/Privacy/IGDPRController.h"

namespace Tarnwick::UI {
class IUIRootController;
}
namespace Tarnwick::Quillmoor::UI {
class IUIAnalyticsController;
}

namespace Tarnwick::Quillmoor::Privacy {

// The privacy notice, accepted once per notice version: the accepted version is kept in the device
// preferences, so it survives restarts but not a new device.
class GDPRController final : public IGDPRController {
public:
    using Interfaces = Platform::Di::Interfaces<IGDPRController>;
    using Inject = Platform::Di::Inject<Tarnwick::UI::IUIRootController, UI::IUIAnalyticsController>;

    static constexpr const char* GDPR_PREFS_KEY = "gdprcompliance";
    // Raising it asks every player again at their next start.
    static constexpr int CURRENT_GDPR_VERSION = 2;
    static constexpr int NoVersion = -1;

    GDPRController(std::shared_ptr<Tarnwick::UI::IUIRootController> uiRootController,
                   std::shared_ptr<UI::IUIAnalyticsController> uiAnalyticsController);

    [[nodiscard]] bool IsGDPRCompliant() const override;
    Platform::Async::Task<> PromptUserToAcceptGDPR(Platform::Async::CancellationToken ct) override;

    // The version stored, -1 when none is (or not as a whole number).
    [[nodiscard]] static int StoredVersion();

private:
    std::shared_ptr<Tarnwick::UI::IUIRootController> uiRootController_;
    std::shared_ptr<UI::IUIAnalyticsController> uiAnalyticsController_;
};

}  // namespace Tarnwick::Quillmoor::Privacy
