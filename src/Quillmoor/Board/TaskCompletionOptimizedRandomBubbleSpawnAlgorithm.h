#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "Platform/Di/Inject.h"
#include "Platform/Di/Interfaces.h"
#include "Quillmoor/Board/DefaultRandomBubbleSpawnAlgorithm.h"
#include "Quillmoor/Board/IRandomBubbleSpawnAlgorithm.h"

namespace Tarnwick::Quillmoor::Gameplay::Tasks {
class ITaskManager;
}
namespace Tarnwick::Quillmoor::Items {
class IItemAggregate;
class IItemSettingsAggregate;
}  // namespace Tarnwick::Quillmoor::Items

namespace Tarnwick::Quillmoor::Board {

// Prefers the attribute's items that lead to what the running tasks still lack on the boards; chooses
// nothing when the boards already hold all of it.
class TaskCompletionOptimizedRandomBubbleSpawnAlgorithm final : public IRandomBubbleSpawnAlgorithm {
public:
    using Interfaces = Platform::Di::Interfaces<IRandomBubbleSpawnAlgorithm>;
    using Inject = Platform::Di::Inject<Items::IItemAggregate, Gameplay::Tasks::ITaskManager,
                                        Items::IItemSettingsAggregate>;

    TaskCompletionOptimizedRandomBubbleSpawnAlgorithm(
        std::shared_ptr<Items::IItemAggregate> itemAggregate,
        std::shared_ptr<Gameplay::Tasks::ITaskManager> taskController,
        std::shared_ptr<Items::IItemSettingsAggregate> itemSettingsAggregate,
        DefaultRandomBubbleSpawnAlgorithm::Draw draw = {});

    [[nodiscard]] bool TryGetItemToCreate(const Gameplay::Data::RandomBubbleSpawnAttribute& attribute,
                                          std::string& itemId) override;

private:
    using LevelLookUp = std::unordered_map<std::string, int32_t>;

    [[nodiscard]] std::unordered_set<std::string> GetUniqueChains(const std::vector<std::string>& ids) const;
    // The highest level of each chain among `ids`.
    [[nodiscard]] LevelLookUp GetMaxLevelLookUp(const std::vector<std::string>& ids) const;
    [[nodiscard]] bool CanAnyBeMergedTo(const std::vector<std::string>& spawnables,
                                        const std::string& requirement) const;
    [[nodiscard]] int32_t Level(const std::string& id) const;

    std::shared_ptr<Items::IItemAggregate> itemAggregate;
    std::shared_ptr<Gameplay::Tasks::ITaskManager> taskController;
    std::shared_ptr<Items::IItemSettingsAggregate> itemSettingsAggregate;
    DefaultRandomBubbleSpawnAlgorithm::Draw draw_;
};

}  // namespace Tarnwick::Quillmoor::Board
