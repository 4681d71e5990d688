/*
 * Wires the activity page's parts to their controllers and runs the gifting button's flow. Init
 * must come before Setup, since it records whether there is an energy wave controller and hands
 * the card what it needs. A click starts RunGiftingFlow without waiting for it, so the flow takes
 * what it needs into locals before its first await.
 */
#include "Quillmoor/Teams/UI/TeamsActivityContentPresenter.h"

#include <utility>

#include "Platform/Async/Forget.h"
#include "Platform/Di/Container.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Ui/Button.h"
#include "Quillmoor/Teams/Gifting/ITeamsGiftingController.h"
#include "Quillmoor/Teams/Gifting/ITeamsGiftingFlowController.h"
#include "Quillmoor/Teams/ITeamsEnergyWaveController.h"
#include "Quillmoor/Teams/Timeline/ITeamsTimelineController.h"
#include "Quillmoor/Teams/Timeline/UI/TeamsTimelinePresenter.h"
#include "Quillmoor/Time/ITimeController.h"
#include "Quillmoor/UIBlock/IUIBlockController.h"

namespace Tarnwick::Quillmoor::Teams {

void TeamsActivityContentPresenter::Init(
    std::shared_ptr<Timeline::ITeamsTimelineController> timelineController,
    std::shared_ptr<ITeamsEnergyWaveController> energyWaveController,
    std::shared_ptr<Gifting::ITeamsGiftingController> giftingController,
    std::shared_ptr<Gifting::ITeamsGiftingFlowController> giftingFlowController,
    std::shared_ptr<Tarnwick::Time::ITimeController> timeController,
    std::shared_ptr<UIBlock::IUIBlockController> uiBlockController, std::string ownPlayerID,
    std::shared_ptr<Platform::Di::Container> container, Platform::Async::CancellationToken ct) {
    *giftingController_ = std::move(giftingController);
    *giftingFlowController_ = std::move(giftingFlowController);
    *ownPlayerID_ = std::move(ownPlayerID);
    *cancellationToken_ = ct;
    *hasEnergyWave_ = energyWaveController != nullptr;
    if (auto* card = EnergyWavePresenter.Get()) {
        // Reads the stored player ID because the parameter has been moved from. The time
        // controller and the container are copied here, as the timeline still needs them and takes
        // them last.
        card->Init(std::move(energyWaveController), timeController, *ownPlayerID_, ct, container);
    }
    if (auto* timeline = TimelinePresenter.Get()) {
        timeline->Init(std::move(timelineController), std::move(timeController), std::move(uiBlockController),
                       std::move(container));
    }
    // A missing controller counts as a disabled feature and hides the container, but the button
    // below is subscribed either way.
    const bool gifting = *giftingController_ && (*giftingController_)->IsFeatureEnabled();
    if (auto* container = TeamsGiftingButtonContainer.Get()) {
        container->SetActive(gifting);
    }
    // Emptied first, so that a second Init leaves one subscription in the list instead of adding
    // another.
    button_->clear();
    if (auto* button = TeamsGiftingButton.Get()) {
        button_->push_back(button->OnClick().Subscribe([this] { OnGiftingButtonClick(); }));
    }
}

void TeamsActivityContentPresenter::Setup() {
    // The card is left alone when Init got no energy wave controller.
    if (auto* card = EnergyWavePresenter.Get(); card != nullptr && *hasEnergyWave_) {
        card->Setup();
    }
}

void TeamsActivityContentPresenter::OnDestroy() {
    button_->clear();
}

void TeamsActivityContentPresenter::HighlightHelpRequestForUserID(const std::string& userID) {
    if (auto* timeline = TimelinePresenter.Get()) {
        timeline->HighlightHelpRequestMessageForUserID(userID);
    }
}

void TeamsActivityContentPresenter::OnGiftingButtonClick() {
    Platform::Async::Forget(RunGiftingFlow(*cancellationToken_));
}

Platform::Async::Task<> TeamsActivityContentPresenter::RunGiftingFlow(Platform::Async::CancellationToken ct) {
    const auto gifting = *giftingController_;
    const auto flow = *giftingFlowController_;
    const std::string ownPlayerID = *ownPlayerID_;
    // The page may go away while the request is being looked up, so after the await it is reached
    // through this reference, tested first, and no member is read directly.
    const Platform::Engine::ObjectRef<TeamsActivityContentPresenter> page(this);
    if (!gifting) {
        co_return;
    }
    const bool hasActiveRequest = co_await gifting->HasCurrentUserActiveHelpRequest(ct);
    if (hasActiveRequest) {
        if (page) {
            page->HighlightHelpRequestForUserID(ownPlayerID);
        }
        // Stands outside the page test: a player with an active request gets no popup, even when
        // the page is gone and nothing can be highlighted.
        co_return;
    }
    if (flow) {
        co_await flow->ShowTeamsGiftingPopup(ct);
    }
}

}  // namespace Tarnwick::Quillmoor::Teams
