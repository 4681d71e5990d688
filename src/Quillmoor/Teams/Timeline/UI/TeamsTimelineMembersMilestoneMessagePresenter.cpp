/*
 * Chooses the sentence for a member milestone from the message's count.
 */
#include "Quillmoor/Teams/Timeline/UI/TeamsTimelineMembersMilestoneMessagePresenter.h"

#include "Platform/Localization/Localize.h"

namespace Tarnwick::Quillmoor::Teams::Timeline {

void TeamsTimelineMembersMilestoneMessagePresenter::Setup(
    const ITeamsTimelineMembersMilestoneMessage& timelineMessage) {
    auto* sentence = LocalizedMessage.Get();
    if (sentence == nullptr) {
        return;
    }
    // Saved before the first SetTerm below, since afterwards Term would give a milestone sentence
    // instead of the template's own. Later set-ups keep the saved value.
    if (!templateTerm_->has_value()) {
        *templateTerm_ = sentence->Term();
    }
    switch (timelineMessage.MilestoneCount()) {
        case 5:
            sentence->SetTerm(FifthJoinMessage);
            break;
        case 10:
            sentence->SetTerm(TenthJoinMessage);
            break;
        case 20:
            sentence->SetTerm(TwentiethJoinMessage);
            break;
        case 30:
            sentence->SetTerm(ThirtiethJoinMessage);
            break;
        default:
            // A count such as 15 lands here, which also replaces a milestone sentence left by an
            // earlier set-up.
            sentence->SetTerm(**templateTerm_);
            break;
    }
}

}  // namespace Tarnwick::Quillmoor::Teams::Timeline
