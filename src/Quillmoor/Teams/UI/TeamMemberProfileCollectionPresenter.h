#pragma once

#include <memory>

#include "Quillmoor/Teams/ITeamMemberProfile.h"
#include "Quillmoor/Teams/UI/TeamsMemberListProfilePresenter.h"
#include "Quillmoor/UI/Common/CollectionPresenter.h"

namespace Tarnwick::Quillmoor::Teams {

// The member rows: one per profile in the order given, rows reused by position and the surplus hidden.
class TeamMemberProfileCollectionPresenter final
    : public UI::CollectionPresenter<std::shared_ptr<const ITeamMemberProfile>,
                                     TeamsMemberListProfilePresenter> {
public:
    TeamMemberProfileCollectionPresenter() = default;
    TeamMemberProfileCollectionPresenter(const TeamMemberProfileCollectionPresenter&) = default;
};

}  // namespace Tarnwick::Quillmoor::Teams
