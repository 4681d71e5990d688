/*
 * Declares the sender behind ICutscenesAnalyticsController, with the dependency and interface
 * lists for the container. It keeps no state but the shared controller, so its methods need no set
 * order among themselves.
 */
#pragma once

#include <memory>

#include "Platform/Di/Inject.h"
#include "Platform/Di/Interfaces.h"
#include "Quillmoor/Conversation/ICutscenesAnalyticsController.h"

namespace Tarnwick::Quillmoor::Analytics {
// A forward declaration is enough for the shared_ptr member; the source file includes the full
// type because it calls into it.
class IAnalyticsController;
}

namespace Tarnwick::Quillmoor::Conversation {

// Builds each cutscene event and hands it to the dispatcher at once.
class CutscenesAnalyticsController final : public ICutscenesAnalyticsController {
public:
    using Inject = Platform::Di::Inject<Analytics::IAnalyticsController>;
    using Interfaces = Platform::Di::Interfaces<ICutscenesAnalyticsController>;

    explicit CutscenesAnalyticsController(
        std::shared_ptr<Analytics::IAnalyticsController> analyticsController);

    void SendCutsceneStarted(const std::string& cutsceneId) override;
    void SendCutsceneStepCompleted(const std::string& cutsceneId, int32_t stepIndex,
                                   const std::string& stepName, const std::string& path) override;
    void SendCutsceneCompleted(const std::string& cutsceneId) override;

private:
    // Shared ownership keeps the controller alive as long as this sender.
    std::shared_ptr<Analytics::IAnalyticsController> analyticsController_;
};

}  // namespace Tarnwick::Quillmoor::Conversation
