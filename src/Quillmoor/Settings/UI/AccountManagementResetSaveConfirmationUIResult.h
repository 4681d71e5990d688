#pragma once

#include "Quillmoor/UI/Core/IUIResult.h"

namespace Tarnwick::Quillmoor::Settings::UI {

// Whether the player typed the word and confirmed the reset.
class AccountManagementResetSaveConfirmationUIResult final : public ::Tarnwick::UI::IUIResult {
public:
    explicit AccountManagementResetSaveConfirmationUIResult(bool resetSave = false) : ResetSave(resetSave) {}

    bool ResetSave;
};

}  // namespace Tarnwick::Quillmoor::Settings::UI
