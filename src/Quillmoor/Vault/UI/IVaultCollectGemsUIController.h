#pragma once

#include <cstdint>
#include <memory>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Core/DateTime.h"
#include "Platform/Engine/Vector2.h"

namespace Tarnwick::Quillmoor::Vault {

class IVaultPopupController;

// The small badge beside the board that gems fly into after a collection.
class IVaultCollectGemsUIController {
public:
    virtual ~IVaultCollectGemsUIController() = default;

    // Shows the badge unless it is up, then flies `collectedAmount` gems from `startScreenPosition` into it.
    // Not awaited.
    virtual void PlayGemCollection(int32_t totalAmountBefore, int32_t collectedAmount,
                                   Platform::Engine::Vector2 startScreenPosition,
                                   Platform::DateTime vaultEndTime,
                                   std::shared_ptr<IVaultPopupController> popupController) = 0;
    // Completes once the badge that is up has left idle; at once when none is up.
    [[nodiscard]] virtual Platform::Async::Task<> WaitWhileGemCollectionUIIdles(
        Platform::Async::CancellationToken ct) = 0;

protected:
    IVaultCollectGemsUIController() = default;
    IVaultCollectGemsUIController(const IVaultCollectGemsUIController&) = default;
    IVaultCollectGemsUIController& operator=(const IVaultCollectGemsUIController&) = default;
};

}  // namespace Tarnwick::Quillmoor::Vault
