/*
 * Matches each feed message to the row template for its kind and prepares rows for use. Init
 * stores the clock and container that InitPresenter later hands to a row, so it has to run before
 * any row is initialised. GetTemplate only looks up a template; SetupPresenter then gives a row
 * its message.
 */
#include "Quillmoor/Teams/Timeline/UI/TeamsTimelineMessageCollectionPresenter.h"

#include <fmt/format.h>

#include <typeinfo>
#include <utility>

#include "Common/Logging/TWDebug.h"
#include "Platform/Di/Container.h"
#include "Platform/Di/TypeName.h"
#include "Quillmoor/Teams/Gifting/ITeamsGiftingHelpRequestTimelineMessage.h"
#include "Quillmoor/Teams/Gifting/ITeamsGiftingHelpTimelineMessage.h"
#include "Quillmoor/Teams/Timeline/ITeamsTimelineEnergyWaveEndedMessage.h"
#include "Quillmoor/Teams/Timeline/ITeamsTimelineEnergyWaveStartedMessage.h"
#include "Quillmoor/Teams/Timeline/ITeamsTimelineFullTeamMessage.h"
#include "Quillmoor/Teams/Timeline/ITeamsTimelineGiftingThankYouMessage.h"
#include "Quillmoor/Teams/Timeline/ITeamsTimelineJoinMessage.h"
#include "Quillmoor/Teams/Timeline/ITeamsTimelineMembersMilestoneMessage.h"
#include "Quillmoor/Teams/Timeline/ITeamsTimelinePromotionMessage.h"
#include "Quillmoor/Teams/Timeline/ITeamsTimelineTeamCreationMessage.h"
#include "Quillmoor/Time/ITimeController.h"

namespace Tarnwick::Quillmoor::Teams::Timeline {

namespace {

// Tests the run-time type. The cast works on a pointer, so a mismatch gives null instead of
// throwing, and a type derived from TMessage matches too.
template <class TMessage>
bool Is(const ITeamsTimelineMessage& message) {
    return dynamic_cast<const TMessage*>(&message) != nullptr;
}

}  // namespace

void TeamsTimelineMessageCollectionPresenter::Init(
    std::shared_ptr<const Tarnwick::Time::ITimeController> timeController,
    std::shared_ptr<Platform::Di::Container> container) {
    *timeController_ = std::move(timeController);
    *container_ = std::move(container);
}

// Returns the template itself, not a copy, as a non-owning pointer. A null message gives none
// without logging, while a message with no usable template gives none and an error. A new message
// kind needs its own branch here, placed before any broader kind it also implements.
Tarnwick::Common::Option<TeamsTimelineMessagePresenterBase*>
TeamsTimelineMessageCollectionPresenter::GetTemplate(const TimelineMessagePtr& message) {
    if (!message) {
        return {};
    }
    const ITeamsTimelineMessage& m = *message;
    TeamsTimelineMessagePresenterBase* row = nullptr;
    // The first kind the message is decides.
    if (Is<ITeamsTimelineTeamCreationMessage>(m)) {
        row = TeamCreationMessagePresenter.Get();
    } else if (Is<ITeamsTimelineJoinMessage>(m)) {
        row = JoinMessagePresenter.Get();
    } else if (Is<ITeamsTimelineMembersMilestoneMessage>(m)) {
        row = MembersMilestoneMessagePresenter.Get();
    } else if (Is<ITeamsTimelineFullTeamMessage>(m)) {
        row = FullTeamMessagePresenter.Get();
    } else if (Is<ITeamsTimelinePromotionMessage>(m)) {
        row = PromotionMessagePresenter.Get();
    } else if (Is<ITeamsTimelineEnergyWaveStartedMessage>(m)) {
        row = EnergyWaveStartedMessagePresenter.Get();
    } else if (Is<ITeamsTimelineEnergyWaveEndedMessage>(m)) {
        row = EnergyWaveEndedMessagePresenter.Get();
    } else if (Is<Gifting::ITeamsGiftingHelpRequestTimelineMessage>(m)) {
        row = GiftingHelpRequestPresenter.Get();
    } else if (Is<Gifting::ITeamsGiftingHelpTimelineMessage>(m)) {
        row = GiftingHelpPresenter.Get();
    } else if (Is<ITeamsTimelineGiftingThankYouMessage>(m)) {
        row = ThankYouMessagePresenter.Get();
    }
    // Null both when no branch matched and when the matching template is unset. The error names
    // the message's run-time type, because typeid is applied to a polymorphic reference.
    if (row == nullptr) {
        // A kind without a template is a setup fault: the message gets no row, the others show.
        Tarnwick::TWDebug::LogError(fmt::format(NotConfiguredError, Platform::Di::TypeName(typeid(m))));
        return {};
    }
    return row;
}

// Injects the row's dependencies before handing it the clock, so they are in place when the row's
// Init runs. Without a container the injection is skipped and Init still runs.
void TeamsTimelineMessageCollectionPresenter::InitPresenter(TeamsTimelineMessagePresenterBase& presenter) {
    if (const auto& container = *container_) {
        container->Inject(static_cast<Platform::Di::IInjectable&>(presenter));
    }
    presenter.Init(*timeController_);
}

// Passes the shared pointer on as it is, with no null check and no test that the row suits the
// message, so the row should come from the template GetTemplate chose for it.
void TeamsTimelineMessageCollectionPresenter::SetupPresenter(TeamsTimelineMessagePresenterBase& presenter,
                                                             const TimelineMessagePtr& message) {
    presenter.Setup(message);
}

}  // namespace Tarnwick::Quillmoor::Teams::Timeline
