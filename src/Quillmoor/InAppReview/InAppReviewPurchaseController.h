/*
 * Declares the link between purchase outcomes and the review flow, built around a single optional
 * wait. Instances must be owned by a shared_ptr, since both the subscription and the wait reach
 * the controller through weak_from_this. Initialize opens the subscription; Dispose closes it and
 * cancels the wait, and the destructor cancels a wait that is still stored.
 */
#pragma once

#include <memory>

#include "Common/Option/Option.h"
#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/CancellationTokenSource.h"
#include "Platform/Async/Task.h"
#include "Platform/Core/IDisposable.h"
#include "Platform/Core/Subscription.h"
#include "Platform/Di/IInitializable.h"
#include "Platform/Di/Inject.h"
#include "Platform/Di/Interfaces.h"
#include "Quillmoor/InAppReview/IInAppReviewPurchaseController.h"

namespace Tarnwick::Quillmoor::GameSave {
class IGameSaveController;
}

namespace Tarnwick::Quillmoor::InAppReview {

class IInAppReviewController;

// A completed purchase schedules the review once the gift box is empty (tested now and every second of real
// time); a failed purchase cancels the schedule and a running wait. One wait at a time.
class InAppReviewPurchaseController final
    : public IInAppReviewPurchaseController,
      public Platform::Di::IInitializable,
      public Platform::IDisposable,
      public std::enable_shared_from_this<InAppReviewPurchaseController> {
public:
    using Interfaces = Platform::Di::Interfaces<IInAppReviewPurchaseController, Platform::Di::IInitializable,
                                                Platform::IDisposable>;
    using Inject = Platform::Di::Inject<IInAppReviewController, GameSave::IGameSaveController,
                                        Platform::Async::CancellationToken>;

    InAppReviewPurchaseController(std::shared_ptr<IInAppReviewController> inAppReviewController,
                                  std::shared_ptr<GameSave::IGameSaveController> gameSaveController,
                                  std::shared_ptr<Platform::Async::CancellationToken> cancellationToken);
    ~InAppReviewPurchaseController() override;
    // A copy would share the running wait's source, and destroying that copy would cancel the
    // original's wait.
    InAppReviewPurchaseController(const InAppReviewPurchaseController&) = delete;
    InAppReviewPurchaseController& operator=(const InAppReviewPurchaseController&) = delete;

    void Initialize() override;
    void Dispose() override;
    void HandleInAppPurchaseFailed() override;
    void HandleInAppPurchaseSuccess() override;

    [[nodiscard]] bool IsWaiting() const { return cancellationTokenSource.HasValue(); }

private:
    [[nodiscard]] bool GiftBoxHoldsGifts() const;
    void CancelWait();
    // Static with by-value parameters: the coroutine frame keeps its own weak pointer and token,
    // so it never relies on a raw this after a suspension.
    static Platform::Async::Task<> WaitForEmptyGiftBox(
        std::weak_ptr<InAppReviewPurchaseController> controller, Platform::Async::CancellationToken ct);

    std::shared_ptr<IInAppReviewController> inAppReviewController;
    std::shared_ptr<GameSave::IGameSaveController> gameSaveController;
    // Parent of each wait's linked source; cancelling it ends a wait from outside.
    Platform::Async::CancellationToken cancellationToken;
    // Set when a wait starts and emptied by CancelWait or by the wait itself once it has
    // scheduled. Its presence is what IsWaiting reports and what blocks a second wait.
    Tarnwick::Common::Option<std::shared_ptr<Platform::Async::CancellationTokenSource>>
        cancellationTokenSource;
    Platform::Subscription schedulingCancelled_;
};

}  // namespace Tarnwick::Quillmoor::InAppReview
