#include "Quillmoor/Board/BoardInstaller.h"

#include <utility>

#include "Platform/Di/Container.h"
#include "Platform/Di/InjectContext.h"
#include "Quillmoor/Board/AreaDataConfig.h"
#include "Quillmoor/Board/BoardController.h"
#include "Quillmoor/Board/ConfigTableReader.h"
#include "Quillmoor/GameSave/IGameSaveController.h"

namespace Tarnwick::Quillmoor::Board {

BoardInstaller::BoardInstaller(std::shared_ptr<const std::string> configurationDocument)
    : configurationDocument_(std::move(configurationDocument)) {}

IBoardController::AreaList BoardInstaller::ReadAreaDataConfigs(const std::string& document) {
    IBoardController::AreaList areas;
    for (auto& rows : ConfigTableReader::TryReadList<AreaDataConfig>(document, "AreaData")) {
        for (auto& row : rows) {
            areas.push_back(std::make_shared<AreaDataConfig>(row));
        }
    }
    return areas;
}

void BoardInstaller::InstallBindings(Platform::Di::Container& container) {
    auto areas =
        configurationDocument_ ? ReadAreaDataConfigs(*configurationDocument_) : IBoardController::AreaList{};
    container.Bind<IBoardController, BoardController>()
        .FromMethod([areas = std::move(areas)](const Platform::Di::InjectContext& request) {
            return std::make_shared<BoardController>(
                request.container->Resolve<GameSave::IGameSaveController>(), areas);
        })
        .AsSingle();
}

}  // namespace Tarnwick::Quillmoor::Board
