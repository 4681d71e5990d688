/*
 * Lets code such as the level badge open the screen and wait for it without knowing the class that
 * gathers its data.
 */
#pragma once

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"

namespace Tarnwick::Quillmoor::PlayerLevel::StoreLevel {

// Opens the level-info screen.
class IStoreLevelFlowController {
public:
    virtual ~IStoreLevelFlowController() = default;

    // Completes when the screen has closed.
    [[nodiscard]] virtual Platform::Async::Task<> ShowStoreLevelUI(Platform::Async::CancellationToken ct) = 0;

protected:
    // Protected, so that code holding a reference to the interface cannot copy or assign just the
    // base part of an implementation.
    IStoreLevelFlowController() = default;
    IStoreLevelFlowController(const IStoreLevelFlowController&) = default;
    IStoreLevelFlowController& operator=(const IStoreLevelFlowController&) = default;
};

}  // namespace Tarnwick::Quillmoor::PlayerLevel::StoreLevel
