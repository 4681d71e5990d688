/*
 * Declares a stateless sender of tutorial events, used through its interface and given its
 * analytics controller by constructor injection.
 */
#pragma once

#include <memory>

#include "Platform/Di/Inject.h"
#include "Platform/Di/Interfaces.h"
#include "Quillmoor/Gameplay/PromptTutorial/ITutorialAnalyticsController.h"

namespace Tarnwick::Quillmoor::Analytics {
// A forward declaration is enough here, since the header only holds a shared pointer to the type;
// the .cpp includes the full definition for its calls.
class IAnalyticsController;
}

namespace Tarnwick::Quillmoor::Gameplay::PromptTutorial {

// Builds each tutorial event and hands it to the dispatcher at once.
class TutorialAnalyticsController final : public ITutorialAnalyticsController {
public:
    using Inject = Platform::Di::Inject<Analytics::IAnalyticsController>;
    using Interfaces = Platform::Di::Interfaces<ITutorialAnalyticsController>;

    explicit TutorialAnalyticsController(
        std::shared_ptr<Analytics::IAnalyticsController> analyticsController);

    void SendTutorialStarted(const std::string& tutorialId) override;
    void SendTutorialStepCompleted(const std::string& tutorialId, int32_t stepIndex,
                                   const std::string& description) override;
    void SendTutorialCompleted(const std::string& tutorialId) override;

private:
    // Set once in the constructor and co-owned, so it lives at least as long as this object.
    std::shared_ptr<Analytics::IAnalyticsController> analyticsController_;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::PromptTutorial
