/*
 * Opens the badge and feeds it collections. PlayGemCollection makes a handle, shows the UI root
 * for it and starts tasks that nobody awaits: ForgetWhenGone clears currentUIHandle once the badge
 * has left idle, and NotifyWhenIdle raises the handle's event once idle is entered.
 * WaitWhileGemCollectionUIIdles follows the same handle for callers that must hold back until
 * then.
 */
#include "Quillmoor/Vault/UI/VaultCollectGemsUIController.h"

#include <utility>

#include "Platform/Async/Delay.h"
#include "Platform/Async/Forget.h"
#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Async/WhenAny.h"
#include "Quillmoor/Audio/IAudioController.h"
#include "Quillmoor/Time/ITimeProvider.h"
#include "Quillmoor/UI/Core/IUIRootController.h"
#include "Quillmoor/Vault/IVaultPopupController.h"
#include "Quillmoor/Vault/UI/VaultCollectGemsUIHandle.h"
#include "Quillmoor/Vault/UI/VaultCollectGemsUIRoot.h"

namespace Tarnwick::Quillmoor::Vault {

using Platform::Async::CancellationToken;
using Platform::Async::Task;

// The token pointer may be null; a default token then takes its place.
VaultCollectGemsUIController::VaultCollectGemsUIController(
    std::shared_ptr<Tarnwick::UI::IUIRootController> uiRootController_,
    std::shared_ptr<Time::ITimeProvider> timeProvider_,
    std::shared_ptr<Audio::IAudioController> audioController_,
    std::shared_ptr<Platform::Async::CancellationToken> cancellationToken_)
    : uiRootController(std::move(uiRootController_)),
      timeProvider(std::move(timeProvider_)),
      audioController(std::move(audioController_)),
      cancellationToken(cancellationToken_ ? *cancellationToken_ : CancellationToken()) {}

void VaultCollectGemsUIController::PlayGemCollection(int32_t totalAmountBefore, int32_t collectedAmount,
                                                     Platform::Engine::Vector2 startScreenPosition,
                                                     Platform::DateTime vaultEndTime,
                                                     std::shared_ptr<IVaultPopupController> popupController) {
    // A badge that is up keeps its counter and deadline. A first call with 10 gems before and 5
    // collected starts the counter at 10; a second with 15 and 5 just flies 5 more gems, ending at
    // 20, and its 15 is not used.
    if (!currentUIHandle) {
        auto handle = std::make_shared<VaultCollectGemsUIHandle>(
            vaultEndTime, totalAmountBefore, timeProvider, std::move(popupController), audioController);
        // Set before ForgetWhenGone starts, since that task compares its handle with this field.
        currentUIHandle = handle;
        uiRootController->ShowUI<VaultCollectGemsUIRoot>(handle, cancellationToken, {}, false);
        Platform::Async::Forget(ForgetWhenGone(handle));
    }
    Platform::Async::Forget(
        NotifyWhenIdle(currentUIHandle, collectedAmount, startScreenPosition, cancellationToken));
}

Task<> VaultCollectGemsUIController::ForgetWhenGone(std::shared_ptr<VaultCollectGemsUIHandle> handle) {
    // Keeps the controller alive across the await, because the code after it uses a member.
    const auto self = shared_from_this();
    // A cancelled wait is swallowed so that the handle is cleared in that case too.
    try {
        auto leaving = handle->OnExitIdle();
        co_await leaving;
    } catch (const Platform::Async::OperationCanceledException&) {
    }
    // By now the field may hold a newer badge, which must stay.
    if (currentUIHandle == handle) {
        currentUIHandle.reset();
    }
}

Task<> VaultCollectGemsUIController::NotifyWhenIdle(std::shared_ptr<VaultCollectGemsUIHandle> handle,
                                                    int32_t amount, Platform::Engine::Vector2 start,
                                                    CancellationToken ct) {
    try {
        auto entering = handle->OnEnterIdle();
        co_await entering;
    } catch (const Platform::Async::OperationCanceledException&) {
        co_return;
    }
    // The token can be cancelled even though entering idle succeeded; the gems are then not
    // reported.
    if (ct.IsCancellationRequested()) {
        co_return;
    }
    handle->NotifyGemCollection(amount, start);
}

Task<> VaultCollectGemsUIController::WaitWhileGemCollectionUIIdles(CancellationToken ct) {
    if (!currentUIHandle) {
        co_return;
    }
    // A copy, because ForgetWhenGone may clear the field during the wait.
    const std::shared_ptr<VaultCollectGemsUIHandle> handle = currentUIHandle;
    auto leaving = handle->OnExitIdle();
    auto cancelled = Platform::Async::WaitUntilCanceled(ct);
    co_await Platform::Async::WhenAny(leaving, cancelled);
    // WhenAny ends for either reason; this turns a cancellation into an exception, while a badge
    // that left returns normally.
    ct.ThrowIfCancellationRequested();
}

}  // namespace Tarnwick::Quillmoor::Vault
