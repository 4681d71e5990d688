/*
 * Declares the controller that publishes badge flags as read-only observable values, so that
 * screens can subscribe without being able to set them. It lives between Initialize, which
 * connects the sources, and Dispose, which cuts them off; before the first the flags are all
 * false, after the second they keep their last values. The subscriptions hold callbacks into this
 * object, which shapes how it may be copied and destroyed.
 */
#pragma once

#include <memory>
#include <vector>

#include "Platform/Core/IDisposable.h"
#include "Platform/Core/Subscription.h"
#include "Platform/Di/IInitializable.h"
#include "Platform/Di/Inject.h"
#include "Platform/Di/Interfaces.h"
#include "Platform/Reactive/ReactiveProperty.h"
#include "Quillmoor/Teams/ITeamsNotificationController.h"

namespace Tarnwick::Quillmoor::Teams::Gifting {
class ITeamsGiftingController;
}
namespace Tarnwick::Quillmoor::Teams::Timeline {
class ITeamsTimelineController;
}

namespace Tarnwick::Quillmoor::Teams {

class ITeamsEnergyWaveController;

class ITeamsController;

// The teams badges: unseen feed messages, a help request to claim, an energy wave to act on, and any of
// them; all false unless teams are on and unlocked, which is read again at each change of a source (a
// level-up alone lights nothing until then). Without gifting or the energy wave their flags stay false.
class TeamsNotificationController final : public ITeamsNotificationController,
                                          public Platform::Di::IInitializable,
                                          public Platform::IDisposable {
public:
    using Inject = Platform::Di::Inject<ITeamsController, Timeline::ITeamsTimelineController,
                                        Platform::Di::Optional<ITeamsEnergyWaveController>,
                                        Platform::Di::Optional<Gifting::ITeamsGiftingController>>;
    using Interfaces = Platform::Di::Interfaces<ITeamsNotificationController>;

    // Throws std::invalid_argument when the teams or feed controller is null; the last two may be
    // null.
    TeamsNotificationController(std::shared_ptr<ITeamsController> teamsController,
                                std::shared_ptr<Timeline::ITeamsTimelineController> timelineController,
                                std::shared_ptr<ITeamsEnergyWaveController> energyWaveController,
                                std::shared_ptr<Gifting::ITeamsGiftingController> giftingController);
    // Drops the subscriptions first. The flags are declared after disposables_ and so are
    // destroyed before it, and a callback arriving in between would write to a dead flag.
    ~TeamsNotificationController() override;
    // A copy would share or lose callbacks that are bound to the original's address.
    TeamsNotificationController(const TeamsNotificationController&) = delete;
    TeamsNotificationController& operator=(const TeamsNotificationController&) = delete;

    using Flag = Platform::Reactive::IReadOnlyReactiveProperty<bool>;
    // Hands out a reference to a member, so it is valid only as long as this controller.
    [[nodiscard]] const Flag& HasPendingNotifications() const override { return any_; }
    [[nodiscard]] const Flag& HasPendingGiftingNotifications() const override { return gifting_; }
    [[nodiscard]] const Flag& HasPendingEnergyWaveNotifications() const override { return energyWave_; }
    [[nodiscard]] const Flag& HasPendingGeneralNotifications() const override { return general_; }

    void Initialize() override;
    // Can be called repeatedly, as clearing an empty list does nothing.
    void Dispose() override;

private:
    void Recompute();

    std::shared_ptr<ITeamsController> teamsController_;
    std::shared_ptr<Timeline::ITeamsTimelineController> timelineController_;
    std::shared_ptr<ITeamsEnergyWaveController> energyWaveController_;
    std::shared_ptr<Gifting::ITeamsGiftingController> giftingController_;
    // Holding a subscription here keeps its callback connected; clearing the list ends them all.
    std::vector<Platform::Subscription> disposables_;
    Platform::Reactive::ReactiveProperty<bool> any_{false};
    Platform::Reactive::ReactiveProperty<bool> gifting_{false};
    Platform::Reactive::ReactiveProperty<bool> energyWave_{false};
    Platform::Reactive::ReactiveProperty<bool> general_{false};
};

}  // namespace Tarnwick::Quillmoor::Teams
