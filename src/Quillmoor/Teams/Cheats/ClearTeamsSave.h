/*
 * Declares a debug button that clears the teams part of the save. The Interfaces and Inject
 * aliases tell the container which interfaces it serves and what its constructor needs.
 */
#pragma once

#include <memory>
#include <string>

#include "Platform/Di/Inject.h"
#include "Platform/Di/Interfaces.h"
#include "Quillmoor/Cheats/DebugSystem/IButtonDebugControl.h"

namespace Tarnwick::Quillmoor::GameSave {
class IGameSaveController;
}

namespace Tarnwick::Quillmoor::Teams {

// Clears the teams sub-save and writes the save.
class ClearTeamsSave final : public DebugSystem::IButtonDebugControl {
public:
    using Interfaces = Platform::Di::Interfaces<DebugSystem::IDebugControl, DebugSystem::IButtonDebugControl>;
    using Inject = Platform::Di::Inject<GameSave::IGameSaveController>;

    explicit ClearTeamsSave(std::shared_ptr<GameSave::IGameSaveController> gameSaveController);

    [[nodiscard]] std::string Name() const override { return "Clear Teams Save"; }
    void ExecuteAction() override;

private:
    // ExecuteAction uses this without a null check, so the constructor must be given a real
    // controller.
    std::shared_ptr<GameSave::IGameSaveController> gameSaveController;
};

}  // namespace Tarnwick::Quillmoor::Teams
