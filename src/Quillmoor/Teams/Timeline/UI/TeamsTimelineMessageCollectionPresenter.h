/*
 * Turns one day's messages into rows by giving the pooled collection base three hooks: one answers
 * with the template for a message, one prepares a row and one fills it. The templates are all held
 * as references to the common row base, so kinds with different views fit into one collection. The
 * day's presenter passes in the time controller and the container through Init before it populates
 * the rows, and the accessors hand both out again.
 */
#pragma once

#include <memory>

#include "Common/Option/Option.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/RuntimeOnly.h"
#include "Quillmoor/Teams/Timeline/ITeamsTimelineMessage.h"
#include "Quillmoor/Teams/Timeline/UI/TeamsTimelineMessagePresenterBase.h"
#include "Quillmoor/UI/Common/CollectionPresenterBase.h"

namespace Platform::Di {
class Container;
}
namespace Tarnwick::Time {
class ITimeController;
}

namespace Tarnwick::Quillmoor::Teams::Timeline {

// The rows of one day, each from the template of its message's kind; rows wait in pools between fills.
class TeamsTimelineMessageCollectionPresenter final
    : public UI::CollectionPresenterBase<TimelineMessagePtr, TeamsTimelineMessagePresenterBase> {
public:
    static constexpr const char* NotConfiguredError = "Presenter for '{0}' is not configured.";

    // Template settings: one row template per kind.
    Platform::Engine::ObjectRef<TeamsTimelineMessagePresenterBase> TeamCreationMessagePresenter;
    Platform::Engine::ObjectRef<TeamsTimelineMessagePresenterBase> JoinMessagePresenter;
    Platform::Engine::ObjectRef<TeamsTimelineMessagePresenterBase> MembersMilestoneMessagePresenter;
    Platform::Engine::ObjectRef<TeamsTimelineMessagePresenterBase> FullTeamMessagePresenter;
    Platform::Engine::ObjectRef<TeamsTimelineMessagePresenterBase> PromotionMessagePresenter;
    Platform::Engine::ObjectRef<TeamsTimelineMessagePresenterBase> EnergyWaveStartedMessagePresenter;
    Platform::Engine::ObjectRef<TeamsTimelineMessagePresenterBase> EnergyWaveEndedMessagePresenter;
    Platform::Engine::ObjectRef<TeamsTimelineMessagePresenterBase> GiftingHelpRequestPresenter;
    Platform::Engine::ObjectRef<TeamsTimelineMessagePresenterBase> GiftingHelpPresenter;
    Platform::Engine::ObjectRef<TeamsTimelineMessagePresenterBase> ThankYouMessagePresenter;

    // Runs again on every redraw of the feed, because each day view is given its services anew
    // before it is filled, so repeated calls have to stay harmless.
    void Init(std::shared_ptr<const Tarnwick::Time::ITimeController> timeController,
              std::shared_ptr<Platform::Di::Container> container);

    // Refers to the member itself: copy the pointer to keep the service beyond this presenter's
    // life.
    [[nodiscard]] const std::shared_ptr<const Tarnwick::Time::ITimeController>& TimeController() const {
        return *timeController_;
    }
    [[nodiscard]] const std::shared_ptr<Platform::Di::Container>& Container() const { return *container_; }

protected:
    // The template has to fit the message's kind, since a row typed for another kind logs an error
    // and hides itself when it is set up. The pointer in the result does not own the template.
    [[nodiscard]] Tarnwick::Common::Option<TeamsTimelineMessagePresenterBase*> GetTemplate(
        const TimelineMessagePtr& message) override;
    void InitPresenter(TeamsTimelineMessagePresenterBase& presenter) override;
    void SetupPresenter(TeamsTimelineMessagePresenterBase& presenter,
                        const TimelineMessagePtr& message) override;

private:
    Platform::Engine::RuntimeOnly<std::shared_ptr<const Tarnwick::Time::ITimeController>> timeController_;
    Platform::Engine::RuntimeOnly<std::shared_ptr<Platform::Di::Container>> container_;
};

}  // namespace Tarnwick::Quillmoor::Teams::Timeline
