#pragma once

#include "Quillmoor/UI/Core/IUIResult.h"

namespace Tarnwick::Quillmoor::Settings::UI {

// Whether the player went on past the reset warning.
class AccountManagementResetSaveWarningResult final : public ::Tarnwick::UI::IUIResult {
public:
    explicit AccountManagementResetSaveWarningResult(bool proceed = false) : Proceed(proceed) {}

    bool Proceed;
};

}  // namespace Tarnwick::Quillmoor::Settings::UI
