/*
 * Wraps the state that ended the popup, so that the UI core can pass it on as an IUIResult.
 */
#pragma once

#include "Quillmoor/Teams/UI/TeamsInformationUIResultState.h"
#include "Quillmoor/UI/Core/IUIResult.h"

namespace Tarnwick::Quillmoor::Teams {

// What the player chose in a team's information popup.
class TeamsInformationUIResult final : public Tarnwick::UI::IUIResult {
public:
    using ResultEnum = TeamsInformationUIResultState;

    TeamsInformationUIResult() = default;
    explicit TeamsInformationUIResult(ResultEnum resultState) : resultState_(resultState) {}

    [[nodiscard]] ResultEnum ResultState() const { return resultState_; }

private:
    // A result built without a state reads as closed, so it never asks for an action.
    ResultEnum resultState_ = ResultEnum::Closed;
};

}  // namespace Tarnwick::Quillmoor::Teams
