#include "Quillmoor/Board/RandomBubbleSpawnInstaller.h"

#include "Platform/Di/Container.h"
#include "Quillmoor/Analytics/IAnalyticsController.h"
#include "Quillmoor/Board/BubbleAnalyticsController.h"
#include "Quillmoor/Board/DefaultRandomBubbleSpawnAlgorithm.h"

namespace Tarnwick::Quillmoor::Board {

void RandomBubbleSpawnInstaller::InstallBindings(Platform::Di::Container& container) {
    container.BindInterfacesTo<DefaultRandomBubbleSpawnAlgorithm>().AsSingle();
    container.BindInterfacesTo<BubbleAnalyticsController>().AsSingle();
}

}  // namespace Tarnwick::Quillmoor::Board
