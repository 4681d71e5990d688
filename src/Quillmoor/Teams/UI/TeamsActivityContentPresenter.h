/*
 * Declares the page component that passes a set of controllers on to its parts and keeps for
 * itself what the gifting button needs. The public references have to be filled before Init, which
 * reads them to set up the card, the timeline and the button. Setup then refreshes the card, and
 * the highlight call is forwarded to the timeline.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Core/Subscription.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/RuntimeOnly.h"
#include "Quillmoor/Teams/UI/TeamsEnergyWavePresenter.h"

namespace Platform::Di {
class Container;
}
namespace Platform::Engine {
class GameObject;
}
namespace Platform::Ui {
class Button;
}
namespace Tarnwick::Time {
class ITimeController;
}
namespace Tarnwick::Quillmoor::UIBlock {
class IUIBlockController;
}
namespace Tarnwick::Quillmoor::Teams::Gifting {
class ITeamsGiftingController;
class ITeamsGiftingFlowController;
}  // namespace Tarnwick::Quillmoor::Teams::Gifting
namespace Tarnwick::Quillmoor::Teams::Timeline {
class ITeamsTimelineController;
class TeamsTimelinePresenter;
}  // namespace Tarnwick::Quillmoor::Teams::Timeline

namespace Tarnwick::Quillmoor::Teams {

class ITeamsEnergyWaveController;

// The management screen's activity page: the energy wave card, the gifting button and the team's feed.
// The gifting button brings the player's own request into view when there is one, else opens the
// gifting popup.
class TeamsActivityContentPresenter final : public Platform::Engine::Component {
public:
    // Template settings.
    Platform::Engine::ObjectRef<TeamsEnergyWavePresenter> EnergyWavePresenter;
    Platform::Engine::ObjectRef<Timeline::TeamsTimelinePresenter> TimelinePresenter;
    // What Init shows or hides with the feature; the button below is what it listens to. Either
    // may be missing without affecting the other.
    Platform::Engine::ObjectRef<Platform::Engine::GameObject> TeamsGiftingButtonContainer;
    Platform::Engine::ObjectRef<Platform::Ui::Button> TeamsGiftingButton;

    // The controllers for the timeline, the energy wave and gifting may be null as far as this
    // page's own code goes: it tests the gifting ones before use and skips the card's Setup
    // without an energy wave.
    void Init(std::shared_ptr<Timeline::ITeamsTimelineController> timelineController,
              std::shared_ptr<ITeamsEnergyWaveController> energyWaveController,
              std::shared_ptr<Gifting::ITeamsGiftingController> giftingController,
              std::shared_ptr<Gifting::ITeamsGiftingFlowController> giftingFlowController,
              std::shared_ptr<Tarnwick::Time::ITimeController> timeController,
              std::shared_ptr<UIBlock::IUIBlockController> uiBlockController, std::string ownPlayerID,
              std::shared_ptr<Platform::Di::Container> container, Platform::Async::CancellationToken ct);
    void Setup();
    void HighlightHelpRequestForUserID(const std::string& userID);

    // The gifting button's flow, also for scripts and tests.
    [[nodiscard]] Platform::Async::Task<> RunGiftingFlow(Platform::Async::CancellationToken ct);

protected:
    void OnDestroy() override;

private:
    void OnGiftingButtonClick();

    // Whether Init got an energy wave controller. The controller itself goes to the card, so this
    // flag is all that Setup can go by.
    Platform::Engine::RuntimeOnly<bool> hasEnergyWave_;
    Platform::Engine::RuntimeOnly<std::shared_ptr<Gifting::ITeamsGiftingController>> giftingController_;
    Platform::Engine::RuntimeOnly<std::shared_ptr<Gifting::ITeamsGiftingFlowController>>
        giftingFlowController_;
    Platform::Engine::RuntimeOnly<std::string> ownPlayerID_;
    // The token from Init, used for flows started by a click; a direct caller of RunGiftingFlow
    // passes its own.
    Platform::Engine::RuntimeOnly<Platform::Async::CancellationToken> cancellationToken_;
    // Holds at most one subscription, the gifting button's; emptied at the start of each Init's
    // wiring and in OnDestroy.
    Platform::Engine::RuntimeOnly<std::vector<Platform::Subscription>> button_;
};

}  // namespace Tarnwick::Quillmoor::Teams
