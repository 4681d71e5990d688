/*
 * Adds one thing to the shared confirmation popup: objects switched by the handle's leader flag.
 * The buttons and the result are left to the base.
 */
#pragma once

#include <string_view>

#include "Quillmoor/Teams/UI/TeamsConfirmationPopupUIRootBase.h"
#include "Quillmoor/Teams/UI/TeamsLeaveConfirmationUIHandle.h"
#include "Quillmoor/UI/Common/BooleanSceneObjectGroup.h"

namespace Tarnwick::Quillmoor::Teams {

// The leave question; a leader also sees that the team will be deleted.
class TeamsLeaveConfirmationUIRoot final
    : public TeamsConfirmationPopupUIRootBase<TeamsLeaveConfirmationUIHandle> {
public:
    static constexpr std::string_view TypeName = "TeamsLeaveConfirmationUIRoot";

    Platform::Engine::ObjectRef<Tarnwick::UI::Common::BooleanSceneObjectGroup> VisibleObjectsWhenLeader;

protected:
    void Init() override {
        // This override replaces the base's Init, so the base's own setup has to be called here.
        TeamsConfirmationPopupUIRootBase::Init();
        if (auto* group = VisibleObjectsWhenLeader.Get()) {
            // Set for members as well as leaders, so the state saved in the template doesn't
            // matter.
            group->SetActive(UIHandle()->IsLeader);
        }
    }
};

}  // namespace Tarnwick::Quillmoor::Teams
