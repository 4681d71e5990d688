#pragma once

#include "Quillmoor/UI/Core/IUIResult.h"

namespace Tarnwick::Quillmoor::Teams {

// How a teams confirmation ended: one of two shared instances, compared by identity.
class TeamsConfirmationPopupUIResult final : public Tarnwick::UI::IUIResult {
public:
    static const TeamsConfirmationPopupUIResult* const OK;
    static const TeamsConfirmationPopupUIResult* const CANCEL;

    TeamsConfirmationPopupUIResult(const TeamsConfirmationPopupUIResult&) = delete;
    TeamsConfirmationPopupUIResult& operator=(const TeamsConfirmationPopupUIResult&) = delete;

private:
    TeamsConfirmationPopupUIResult() = default;
    friend struct TeamsConfirmationPopupUIResultInstances;
};

}  // namespace Tarnwick::Quillmoor::Teams
