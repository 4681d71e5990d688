#pragma once

#include <memory>
#include <string>

#include "Platform/Di/Installer.h"
#include "Quillmoor/Board/IBoardController.h"

namespace Tarnwick::Quillmoor::Board {

// The board's bindings in the game context. The area rows come from the game configuration document's
// "AreaData" table; without it the board has no areas.
class BoardInstaller final : public Platform::Di::Installer {
public:
    explicit BoardInstaller(std::shared_ptr<const std::string> configurationDocument);

    void InstallBindings(Platform::Di::Container& container) override;

    // The "AreaData" rows of a configuration document; empty when the document or the table is unreadable.
    [[nodiscard]] static IBoardController::AreaList ReadAreaDataConfigs(const std::string& document);

private:
    std::shared_ptr<const std::string> configurationDocument_;
};

}  // namespace Tarnwick::Quillmoor::Board
