/*
 * Joins the vault's collections to a single badge on screen. The state is currentUIHandle: while
 * it is null, a collection opens a badge and a waiter finishes at once; while it is set,
 * collections join that badge and waiters follow it. The controller must be owned by a shared_ptr,
 * since its background task calls shared_from_this.
 */
#pragma once

#include <memory>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Di/Inject.h"
#include "Platform/Di/Interfaces.h"
#include "Quillmoor/Vault/UI/IVaultCollectGemsUIController.h"

namespace Tarnwick::Time {
class ITimeProvider;
}
namespace Tarnwick::UI {
class IUIRootController;
}
namespace Tarnwick::Quillmoor::Audio {
class IAudioController;
}

namespace Tarnwick::Quillmoor::Vault {

class VaultCollectGemsUIHandle;

// Holds at most one gem-collection badge: collections that follow each other while it is up share it, the
// counter starting from the gems before the first of them.
class VaultCollectGemsUIController final : public IVaultCollectGemsUIController,
                                           public std::enable_shared_from_this<VaultCollectGemsUIController> {
public:
    using Interfaces = Platform::Di::Interfaces<IVaultCollectGemsUIController>;
    using Inject = Platform::Di::Inject<Tarnwick::UI::IUIRootController, Time::ITimeProvider,
                                        Audio::IAudioController, Platform::Async::CancellationToken>;

    // The parameters keep the order of the types in Inject; change the two together.
    VaultCollectGemsUIController(std::shared_ptr<Tarnwick::UI::IUIRootController> uiRootController,
                                 std::shared_ptr<Time::ITimeProvider> timeProvider,
                                 std::shared_ptr<Audio::IAudioController> audioController,
                                 std::shared_ptr<Platform::Async::CancellationToken> cancellationToken);

    // The total, the deadline and the popup controller count only when this call opens the badge;
    // a badge already up keeps its own.
    void PlayGemCollection(int32_t totalAmountBefore, int32_t collectedAmount,
                           Platform::Engine::Vector2 startScreenPosition, Platform::DateTime vaultEndTime,
                           std::shared_ptr<IVaultPopupController> popupController) override;
    // Throws when ct is cancelled while a badge is up; with no badge the token is not looked at.
    [[nodiscard]] Platform::Async::Task<> WaitWhileGemCollectionUIIdles(
        Platform::Async::CancellationToken ct) override;

    // The badge that is up, null when none is.
    [[nodiscard]] const std::shared_ptr<VaultCollectGemsUIHandle>& CurrentUIHandle() const {
        // A reference to the field itself, which changes when the badge goes; copy the pointer to
        // hold it across an await.
        return currentUIHandle;
    }

private:
    [[nodiscard]] Platform::Async::Task<> ForgetWhenGone(std::shared_ptr<VaultCollectGemsUIHandle> handle);
    // Static, because it needs just the handle, which its parameter keeps alive during the wait.
    [[nodiscard]] static Platform::Async::Task<> NotifyWhenIdle(
        std::shared_ptr<VaultCollectGemsUIHandle> handle, int32_t amount, Platform::Engine::Vector2 start,
        Platform::Async::CancellationToken ct);

    std::shared_ptr<Tarnwick::UI::IUIRootController> uiRootController;
    std::shared_ptr<Time::ITimeProvider> timeProvider;
    std::shared_ptr<Audio::IAudioController> audioController;
    Platform::Async::CancellationToken cancellationToken;
    // Set by PlayGemCollection, cleared by ForgetWhenGone.
    std::shared_ptr<VaultCollectGemsUIHandle> currentUIHandle;
};

}  // namespace Tarnwick::Quillmoor::Vault
