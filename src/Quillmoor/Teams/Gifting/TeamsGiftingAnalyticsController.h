/*
 * Declares the controller through which gifting code reports requests sent, helps given,
 * cancellations and claims. It is registered under its interface and receives the analytics
 * dispatcher by injection, so callers need to know neither the dispatcher nor the event classes.
 */
#pragma once

#include <memory>

#include "Platform/Di/Inject.h"
#include "Platform/Di/Interfaces.h"
#include "Quillmoor/Teams/Gifting/ITeamsGiftingAnalyticsController.h"

namespace Tarnwick::Quillmoor::Analytics {
// A forward declaration is enough while this header just holds a pointer; the source file includes
// the full type to call it.
class IAnalyticsController;
}

namespace Tarnwick::Quillmoor::Teams::Gifting {

// Hands each gifting event to the analytics dispatcher under its own event interface.
class TeamsGiftingAnalyticsController final : public ITeamsGiftingAnalyticsController {
public:
    using Interfaces = Platform::Di::Interfaces<ITeamsGiftingAnalyticsController>;
    using Inject = Platform::Di::Inject<Analytics::IAnalyticsController>;

    // Throws std::invalid_argument on a null dispatcher. The parameter corresponds to the type
    // listed in Inject, so keep the two in step.
    explicit TeamsGiftingAnalyticsController(
        std::shared_ptr<Analytics::IAnalyticsController> analyticsController);

    void SendRequestSend(const std::string& itemId, int32_t requiredHelps,
                         const TeamsGiftingHelpRequestIdentifier& identifier) override;
    void SendHelpProvided(int32_t requiredHelps, int32_t currentHelpsCount,
                          const TeamsGiftingHelpRequestIdentifier& identifier) override;
    void SendRequestCancelled(const std::string& itemId, int32_t helpsRequired, int32_t currentHelpsCount,
                              const TeamsGiftingHelpRequestIdentifier& identifier) override;
    void SendRequestClaimed(const std::string& itemId, int32_t helpsRequired,
                            const TeamsGiftingHelpRequestIdentifier& identifier) override;

private:
    std::shared_ptr<Analytics::IAnalyticsController> analyticsController_;
};

}  // namespace Tarnwick::Quillmoor::Teams::Gifting
