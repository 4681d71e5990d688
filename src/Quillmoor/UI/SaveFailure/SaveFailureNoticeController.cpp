#include "Quillmoor/UI/SaveFailure/SaveFailureNoticeController.h"

#include <stdexcept>
#include <utility>

#include "Platform/Async/Delay.h"
#include "Platform/Async/Forget.h"
#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/StorageHealth.h"
#include "Platform/Ui/Button.h"
#include "Quillmoor/SplashScreen/SplashScreen.h"
#include "Quillmoor/UI/Core/IUIRootController.h"
#include "Quillmoor/UI/SaveFailure/SaveFailureMarker.h"
#include "Quillmoor/UI/SaveFailure/SaveFailureUIHandle.h"
#include "Quillmoor/UI/SaveFailure/SaveFailureUIRoot.h"

namespace Tarnwick::Quillmoor::UI {

using Platform::Async::CancellationToken;
using Platform::Async::CancellationTokenSource;
using Platform::Async::Task;
using Platform::Engine::StorageHealth;

SaveFailureNoticeController::SaveFailureNoticeController(
    std::shared_ptr<Tarnwick::UI::IUIRootController> uiRootController,
    std::shared_ptr<CancellationToken> contextToken)
    : uiRootController_(std::move(uiRootController)),
      contextToken_(contextToken ? *contextToken : CancellationToken()) {
    if (!uiRootController_) {
        throw std::invalid_argument("SaveFailureNoticeController needs the screen controller");
    }
}

SaveFailureNoticeController::~SaveFailureNoticeController() {
    lifetime_.Cancel();
}

void SaveFailureNoticeController::Initialize() {
    healthChanged_ = StorageHealth::Changed().Subscribe([this] { Refresh(); });
    Platform::Async::Forget(WaitForTheGame(
        weak_from_this(),
        CancellationTokenSource::CreateLinkedTokenSource(lifetime_.Token(), contextToken_).Token()));
}

void SaveFailureNoticeController::Dispose() {
    healthChanged_.Dispose();
    markerTapped_.Dispose();
    CloseNotice();
    lifetime_.Cancel();
}

// The notice waits until the start is over: nothing shows over the splash.
Task<> SaveFailureNoticeController::WaitForTheGame(std::weak_ptr<SaveFailureNoticeController> self,
                                                   CancellationToken ct) {
    try {
        co_await Platform::Async::WaitUntil(
            [] { return Quillmoor::SplashScreen::CurrentSplashScreen() == nullptr; }, ct);
    } catch (const Platform::Async::OperationCanceledException&) {
        co_return;
    }
    if (const auto controller = self.lock()) {
        controller->OnGameUp();
    }
}

void SaveFailureNoticeController::OnGameUp() {
    ready_ = true;
    if (auto* marker = Platform::Engine::Object::FindObjectOfType<SaveFailureMarker>()) {
        marker_ = marker;
        if (Platform::Ui::Button* badge = marker->Badge()) {
            markerTapped_ = badge->OnClick().Subscribe([this] { ShowNotice(); });
        }
    }
    Refresh();
}

void SaveFailureNoticeController::Refresh() {
    if (!ready_) {
        return;
    }
    const bool failing = StorageHealth::IsFailing();
    if (SaveFailureMarker* marker = marker_.Get()) {
        marker->SetShown(failing);
    }
    if (!failing) {
        CloseNotice();
        return;
    }
    if (StorageHealth::NoticedPeriod() != StorageHealth::FailingPeriod()) {
        ShowNotice();
    }
}

void SaveFailureNoticeController::ShowNotice() {
    if (!ready_ || notice_ || !StorageHealth::IsFailing()) {
        return;
    }
    StorageHealth::SetNoticedPeriod(StorageHealth::FailingPeriod());
    notice_.emplace(CancellationTokenSource::CreateLinkedTokenSource(lifetime_.Token(), contextToken_));
    Platform::Async::Forget(
        RunNotice(weak_from_this(), uiRootController_, ++noticeGeneration_, notice_->Token()));
}

void SaveFailureNoticeController::CloseNotice() {
    if (notice_) {
        // Moved out first: the cancellation may run the notice's end at once.
        auto notice = std::move(*notice_);
        notice_.reset();
        notice.Cancel();
    }
}

Task<> SaveFailureNoticeController::RunNotice(
    std::weak_ptr<SaveFailureNoticeController> self,
    std::shared_ptr<Tarnwick::UI::IUIRootController> uiRootController, uint64_t generation,
    CancellationToken ct) {
    const auto handle = uiRootController->ShowUI<SaveFailureUIRoot>(
        std::make_shared<SaveFailureUIHandle>(StorageHealth::Failure()), ct, {}, true);
    try {
        co_await handle->OnComplete();
    } catch (const Platform::Async::OperationCanceledException&) {
        // Closed because saving works again, or the game context went.
    }
    const auto controller = self.lock();
    if (controller && controller->noticeGeneration_ == generation) {
        controller->notice_.reset();
    }
}

}  // namespace Tarnwick::Quillmoor::UI
