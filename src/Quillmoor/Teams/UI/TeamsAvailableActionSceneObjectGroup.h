#pragma once

#include "Quillmoor/Teams/UI/TeamsAvailableActionStatus.h"
#include "Quillmoor/UI/Common/SceneObjectGroup.h"
#include "Quillmoor/UI/Common/SceneObjectGroupEntry.h"

namespace Tarnwick::Quillmoor::Teams {

// Shows the buttons of the action the player may take on a team.
class TeamsAvailableActionSceneObjectGroup final
    : public Tarnwick::UI::Common::SceneObjectGroup<TeamsAvailableActionStatus> {
public:
    using Entry = Tarnwick::UI::Common::SceneObjectGroupEntry<TeamsAvailableActionStatus>;

    TeamsAvailableActionSceneObjectGroup() = default;
    TeamsAvailableActionSceneObjectGroup(const TeamsAvailableActionSceneObjectGroup&) = default;

    // The status last shown, for the automation dump.
    [[nodiscard]] TeamsAvailableActionStatus Shown() const { return shown_; }
    void Show(TeamsAvailableActionStatus status) {
        shown_ = status;
        SetActive(status);
    }

private:
    TeamsAvailableActionStatus shown_ = TeamsAvailableActionStatus::Undefined;
};

}  // namespace Tarnwick::Quillmoor::Teams
