/*
 * Declares the control that exposes the gifting controller's offered items to the debug view. It
 * is bound both as a general debug control and under its own interface, and takes its one
 * dependency from the container.
 */
#pragma once

#include <memory>
#include <string>

#include "Platform/Di/Inject.h"
#include "Platform/Di/Interfaces.h"
#include "Quillmoor/Teams/Gifting/Cheats/ITeamsGiftingDebugControl.h"

namespace Tarnwick::Quillmoor::Teams::Gifting {

class ITeamsGiftingController;

class TeamsGiftingDebugControl final : public ITeamsGiftingDebugControl {
public:
    using Interfaces = Platform::Di::Interfaces<DebugSystem::IDebugControl, ITeamsGiftingDebugControl>;
    using Inject = Platform::Di::Inject<ITeamsGiftingController>;

    explicit TeamsGiftingDebugControl(std::shared_ptr<ITeamsGiftingController> teamsGiftingController);

    [[nodiscard]] std::string Name() const override { return "Teams Gifting"; }
    [[nodiscard]] ItemOption GetFirstSlotItem() override;
    [[nodiscard]] ItemOption GetSecondSlotItem() override;
    [[nodiscard]] ItemOption GetThirdSlotItem() override;

private:
    // Must not be null: the slot getters dereference it without a check.
    std::shared_ptr<ITeamsGiftingController> teamsGiftingController;
};

}  // namespace Tarnwick::Quillmoor::Teams::Gifting
