/*
 * Turns a successful purchase into a scheduled review, holding it back while the gift box still
 * has items. HandleInAppPurchaseSuccess starts one detached coroutine that polls the save, and the
 * stored token source both marks that wait as running and stops it. A failed purchase goes to the
 * review controller, whose SchedulingCancelled signal leads back to CancelWait. Initialize must
 * run first for that signal to be heard.
 */
#include "Quillmoor/InAppReview/InAppReviewPurchaseController.h"

#include <utility>

#include "Platform/Async/Delay.h"
#include "Platform/Async/Forget.h"
#include "Platform/Async/OperationCanceledException.h"
#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/GameSave/IReadOnlyGiftBoxSave.h"
#include "Quillmoor/GameSave/IReadOnlyPlayerSave.h"
#include "Quillmoor/InAppReview/IInAppReviewController.h"

namespace Tarnwick::Quillmoor::InAppReview {

namespace {
using Platform::Async::CancellationToken;
using Platform::Async::CancellationTokenSource;
using Platform::Async::Task;
}  // namespace

InAppReviewPurchaseController::InAppReviewPurchaseController(
    std::shared_ptr<IInAppReviewController> inAppReviewController_,
    std::shared_ptr<GameSave::IGameSaveController> gameSaveController_,
    std::shared_ptr<Platform::Async::CancellationToken> cancellationToken_)
    : inAppReviewController(std::move(inAppReviewController_)),
      gameSaveController(std::move(gameSaveController_)),
      cancellationToken(cancellationToken_ ? *cancellationToken_ : CancellationToken()) {}

InAppReviewPurchaseController::~InAppReviewPurchaseController() {
    CancelWait();
}

void InAppReviewPurchaseController::Initialize() {
    // The callback holds a weak pointer, so the subscription doesn't keep the controller alive.
    // weak_from_this is still empty in the constructor, hence the subscription here.
    const std::weak_ptr<InAppReviewPurchaseController> weak = weak_from_this();
    schedulingCancelled_ = inAppReviewController->SchedulingCancelled().Subscribe([weak] {
        if (const auto self = weak.lock()) {
            self->CancelWait();
        }
    });
}

void InAppReviewPurchaseController::Dispose() {
    schedulingCancelled_.Dispose();
    CancelWait();
}

// Leaves the wait alone; a running one stops when SchedulingCancelled fires.
void InAppReviewPurchaseController::HandleInAppPurchaseFailed() {
    inAppReviewController->CancelInAppReviewFlow();
}

void InAppReviewPurchaseController::HandleInAppPurchaseSuccess() {
    // A second purchase during a wait adds nothing: the pending wait will schedule for both.
    if (cancellationTokenSource.HasValue()) {
        return;
    }
    auto source = std::make_shared<CancellationTokenSource>(
        CancellationTokenSource::CreateLinkedTokenSource({cancellationToken}));
    // Stored before the coroutine starts, because a first check that finds the box empty may clear
    // it at once; storing it afterwards would leave a finished wait marked as running.
    cancellationTokenSource = source;
    Platform::Async::Forget(WaitForEmptyGiftBox(weak_from_this(), source->Token()));
}

// A missing save or box counts as empty, so the review is then scheduled without waiting.
bool InAppReviewPurchaseController::GiftBoxHoldsGifts() const {
    const auto save = gameSaveController->GetReadOnlySave();
    const auto box = save ? save->GiftBoxSave().GetOrElse(nullptr) : nullptr;
    return box && !box->ItemIDs().empty();
}

// With no wait stored the loop body is skipped, so repeated calls do no harm.
void InAppReviewPurchaseController::CancelWait() {
    for (const auto& source : cancellationTokenSource) {
        source->Cancel();
    }
    cancellationTokenSource = {};
}

Task<> InAppReviewPurchaseController::WaitForEmptyGiftBox(
    std::weak_ptr<InAppReviewPurchaseController> controller, CancellationToken ct) {
    try {
        while (true) {
            {
                // The strong reference lives only in this block and is gone before the delay, so a
                // sleeping wait can't prolong the controller's life.
                const auto self = controller.lock();
                if (!self || ct.IsCancellationRequested()) {
                    co_return;
                }
                if (!self->GiftBoxHoldsGifts()) {
                    self->inAppReviewController->ScheduleInAppReviewFlow();
                    self->cancellationTokenSource = {};
                    co_return;
                }
            }
            // A box emptied 300 ms after one check is noticed about 700 ms later, at the next.
            co_await Platform::Async::Delay(1000, ct, Platform::Async::DelayType::Realtime);
        }
    } catch (const Platform::Async::OperationCanceledException&) {
        // A cancelled wait ends without scheduling; whoever cancelled it released the source.
    }
}

}  // namespace Tarnwick::Quillmoor::InAppReview
