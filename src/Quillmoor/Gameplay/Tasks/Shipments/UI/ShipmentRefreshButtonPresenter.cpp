/*
 * Decides when a card's refresh button is visible and runs the path from click to advert to new
 * shipment. Enabling the component hooks up the click, subscribes to the signals and starts
 * waiting for the card's track. Each signal and the arrival of the track lead to the same
 * visibility check. The reward callback then counts the advert, replaces the shipment and has the
 * card play the change.
 */
#include "Quillmoor/Gameplay/Tasks/Shipments/UI/ShipmentRefreshButtonPresenter.h"

#include <exception>
#include <utility>

#include "Common/Logging/TWDebug.h"
#include "Platform/Async/Forget.h"
#include "Platform/Async/Task.h"
#include "Platform/Di/Container.h"
#include "Platform/Di/SignalBus.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Ui/Button.h"
#include "Quillmoor/Advertisement/AdPreloadedSignal.h"
#include "Quillmoor/Advertisement/IAdvertisementController.h"
#include "Quillmoor/Gameplay/Ads/IAdLimitController.h"
#include "Quillmoor/Gameplay/PlayerStateDefinitions.h"
#include "Quillmoor/Gameplay/Tasks/ShipmentRefreshedSignal.h"
#include "Quillmoor/Gameplay/Tasks/Shipments/UI/TimeTaskCardView.h"
#include "Quillmoor/Gameplay/Tasks/TaskData.h"
#include "Quillmoor/Gameplay/Tasks/TimeTaskController.h"

namespace Tarnwick::Quillmoor::Gameplay::Tasks {

namespace {

using Common::PlayerStateDefinitions;

}  // namespace

void ShipmentRefreshButtonPresenter::Inject(
    std::shared_ptr<Platform::Di::SignalBus> bus, std::shared_ptr<TimeTaskController> controller,
    std::shared_ptr<Ads::IAdLimitController> adLimits,
    std::shared_ptr<Advertisement::IAdvertisementController> adverts) {
    signalBus = std::move(bus);
    timeTaskController = std::move(controller);
    adLimitController = std::move(adLimits);
    advertisementController = std::move(adverts);
}

void ShipmentRefreshButtonPresenter::InjectDependencies(Platform::Di::Container& container) {
    // A service may be absent here, so every method tests the pointer before using it.
    Inject(container.TryResolve<Platform::Di::SignalBus>(), container.TryResolve<TimeTaskController>(),
           container.TryResolve<Ads::IAdLimitController>(),
           container.TryResolve<Advertisement::IAdvertisementController>());
}

void ShipmentRefreshButtonPresenter::OnEnable() {
    if (button) {
        // OnEnable runs again each time the object is enabled. Without clearing first, listeners
        // would pile up and one press would call Click several times.
        button->OnClick().RemoveAllListeners();
        button->OnClick().AddListener([this] { Click(); });
    }
    if (signalBus) {
        if (signalBus->IsSignalDeclared<ShipmentRefreshedSignal>()) {
            refreshed_ = signalBus->Subscribe<ShipmentRefreshedSignal>([this] { UpdateButtonVisibility(); });
        }
        if (signalBus->IsSignalDeclared<Advertisement::AdPreloadedSignal>()) {
            preloaded_ = signalBus->Subscribe<Advertisement::AdPreloadedSignal>(
                [this](const Advertisement::AdPreloadedSignal& signal) {
                    // Adverts of other placements cannot change this button, so their signals are
                    // ignored.
                    if (signal.PlacementId == placementId) {
                        UpdateButtonVisibility();
                    }
                });
        }
    }
    // This first check uses the track known so far, which is 0 until the lookup below finishes and
    // checks again.
    UpdateButtonVisibility();
    Platform::Async::Forget(FigureOutTrack(GetCancellationTokenOnDestroy()));
}

// The card sits on the same object: it lives as long as this presenter and the wait ends with both.
Platform::Async::Task<> ShipmentRefreshButtonPresenter::FigureOutTrack(
    Platform::Async::CancellationToken ct) {
    if (!timeTaskCardView) {
        co_return;
    }
    // Completes only once the card has a shipment model; on a locked card it keeps waiting until
    // one is loaded or the token is cancelled.
    track = co_await timeTaskCardView->GetTrack(ct);
    UpdateButtonVisibility();
}

void ShipmentRefreshButtonPresenter::OnDisable() {
    // OnEnable subscribes anew, so a disabled button holds no subscriptions and gets no signals.
    refreshed_.Dispose();
    preloaded_.Dispose();
}

bool ShipmentRefreshButtonPresenter::LimitReached() const {
    // Without a limit controller the limit counts as reached, which hides the button and blocks
    // the click.
    return !adLimitController ||
           adLimitController->IsAdLimitReached(PlayerStateDefinitions::AdLimitType::ShipmentTrack, track);
}

void ShipmentRefreshButtonPresenter::UpdateButtonVisibility() {
    if (!button) {
        return;
    }
    const bool loaded = advertisementController && advertisementController->IsRewardedAdLoaded(placementId);
    button->GetGameObject().SetActive(loaded && !LimitReached());
}

void ShipmentRefreshButtonPresenter::Click() {
    // The limit is asked again because the visibility may date from before the last change.
    if (!timeTaskCardView || !timeTaskCardView->Data() || LimitReached() || !advertisementController) {
        return;
    }
    // Copied now, since the card may hold another task by the time the reward arrives.
    const std::string taskId = timeTaskCardView->Data()->GetId();
    const Platform::Async::CancellationToken alive = GetCancellationTokenOnDestroy();
    try {
        // The advert is bound to this presenter: its reward never comes after it is gone.
        Platform::Async::Forget(
            advertisementController->ShowRewardedAd(placementId, alive, [this, alive, taskId] {
                if (alive.IsCancellationRequested() || !timeTaskController) {
                    return;
                }
                // The order matters: the advert is counted for the track, then the shipment is
                // replaced, and only then does the card reload, because RefreshToNext asks the
                // aggregate which model the track has now.
                timeTaskController->RefreshShipmentAdConsume(track);
                timeTaskController->SkipToNext(taskId);
                if (timeTaskCardView) {
                    Platform::Async::Forget(timeTaskCardView->RefreshToNext(alive));
                }
            }));
    } catch (const std::exception& error) {
        TWDebug::LogException(error);
        throw;
    }
}

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks
