#pragma once

#include "Platform/Di/Interfaces.h"
#include "Quillmoor/Privacy/IGDPRController.h"

namespace Tarnwick::Quillmoor::Privacy {

// Stands in for the privacy notice until it is built: nothing is accepted yet, and the prompt ends at once.
class GDPRController final : public IGDPRController {
public:
    using Interfaces = Platform::Di::Interfaces<IGDPRController>;

    [[nodiscard]] bool IsGDPRCompliant() const override { return false; }
    Platform::Async::Task<> PromptUserToAcceptGDPR(Platform::Async::CancellationToken ct) override;
};

}  // namespace Tarnwick::Quillmoor::Privacy
