#pragma once

#include "Quillmoor/UI/Core/IUIResult.h"

namespace Tarnwick::Quillmoor::Teams::Gifting::UI {

// How the cancel question ended: one of two shared instances, compared by identity.
class TeamsGiftingCancelConfirmationUIResult final : public Tarnwick::UI::IUIResult {
public:
    static const TeamsGiftingCancelConfirmationUIResult* const YES;
    static const TeamsGiftingCancelConfirmationUIResult* const NO;

    TeamsGiftingCancelConfirmationUIResult(const TeamsGiftingCancelConfirmationUIResult&) = delete;
    TeamsGiftingCancelConfirmationUIResult& operator=(const TeamsGiftingCancelConfirmationUIResult&) = delete;

private:
    TeamsGiftingCancelConfirmationUIResult() = default;
    friend struct TeamsGiftingCancelConfirmationUIResultInstances;
};

}  // namespace Tarnwick::Quillmoor::Teams::Gifting::UI
