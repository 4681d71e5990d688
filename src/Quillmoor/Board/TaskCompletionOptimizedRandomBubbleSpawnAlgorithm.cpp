#include "Quillmoor/Board/TaskCompletionOptimizedRandomBubbleSpawnAlgorithm.h"

#include <algorithm>
#include <utility>

#include "Common/Logging/TWDebug.h"
#include "Quillmoor/Gameplay/Data/IItemData.h"
#include "Quillmoor/Gameplay/Data/ItemData.h"
#include "Quillmoor/Gameplay/Data/RandomBubbleSpawnAttribute.h"
#include "Quillmoor/Gameplay/Tasks/ITaskManager.h"
#include "Quillmoor/Items/IItemAggregate.h"
#include "Quillmoor/Items/IItemSettingsAggregate.h"

namespace Tarnwick::Quillmoor::Board {

TaskCompletionOptimizedRandomBubbleSpawnAlgorithm::TaskCompletionOptimizedRandomBubbleSpawnAlgorithm(
    std::shared_ptr<Items::IItemAggregate> itemAggregate,
    std::shared_ptr<Gameplay::Tasks::ITaskManager> taskController,
    std::shared_ptr<Items::IItemSettingsAggregate> itemSettingsAggregate,
    DefaultRandomBubbleSpawnAlgorithm::Draw draw)
    : itemAggregate(std::move(itemAggregate)),
      taskController(std::move(taskController)),
      itemSettingsAggregate(std::move(itemSettingsAggregate)),
      draw_(std::move(draw)) {}

int32_t TaskCompletionOptimizedRandomBubbleSpawnAlgorithm::Level(const std::string& id) const {
    const auto definition =
        itemSettingsAggregate ? itemSettingsAggregate->GetItemSettings(id).GetOrElse(nullptr) : nullptr;
    return definition ? definition->Level() : 0;
}

std::unordered_set<std::string> TaskCompletionOptimizedRandomBubbleSpawnAlgorithm::GetUniqueChains(
    const std::vector<std::string>& ids) const {
    std::unordered_set<std::string> chains;
    for (const auto& id : ids) {
        auto chain = itemSettingsAggregate->GetItemChainId(id);
        if (!chain.empty()) {
            chains.insert(std::move(chain));
        }
    }
    return chains;
}

TaskCompletionOptimizedRandomBubbleSpawnAlgorithm::LevelLookUp
TaskCompletionOptimizedRandomBubbleSpawnAlgorithm::GetMaxLevelLookUp(
    const std::vector<std::string>& ids) const {
    LevelLookUp levels;
    for (const auto& id : ids) {
        const auto chain = itemSettingsAggregate->GetItemChainId(id);
        const int32_t level = Level(id);
        const auto found = levels.find(chain);
        if (found == levels.end()) {
            levels.emplace(chain, level);
        } else {
            found->second = std::max(found->second, level);
        }
    }
    return levels;
}

bool TaskCompletionOptimizedRandomBubbleSpawnAlgorithm::CanAnyBeMergedTo(
    const std::vector<std::string>& spawnables, const std::string& requirement) const {
    const int32_t wanted = Level(requirement);
    return std::any_of(spawnables.begin(), spawnables.end(),
                       [this, wanted](const std::string& id) { return Level(id) <= wanted; });
}

bool TaskCompletionOptimizedRandomBubbleSpawnAlgorithm::TryGetItemToCreate(
    const Gameplay::Data::RandomBubbleSpawnAttribute& attribute, std::string& itemId) {
    itemId.clear();
    if (!itemSettingsAggregate || !taskController || !itemAggregate) {
        return false;
    }
    const auto& spawnables = attribute.Spawnables;
    // A slip in the content costs the bubble, not the spawn.
    if (spawnables.size() != attribute.Weights.size()) {
        TWDebug::LogError("Collection length mismatch");
        return false;
    }
    const auto required = taskController->GetRequiredItems();
    const auto onBoards = itemAggregate->GetAvailableItemsOnBoards();
    const auto chains = GetUniqueChains(spawnables);

    std::vector<std::string> relevant;
    for (const auto& id : required) {
        if (chains.contains(itemSettingsAggregate->GetItemChainId(id))) {
            relevant.push_back(id);
        }
    }
    const auto requirementLevels = GetMaxLevelLookUp(relevant);

    std::unordered_set<std::string> contributing;
    for (const auto& id : onBoards) {
        const auto chain = itemSettingsAggregate->GetItemChainId(id);
        const auto level = requirementLevels.find(chain);
        if (chains.contains(chain) && level != requirementLevels.end() && Level(id) <= level->second) {
            contributing.insert(id);
        }
    }

    std::vector<std::string> missing;
    for (const auto& id : relevant) {
        if (!contributing.contains(id) && CanAnyBeMergedTo(spawnables, id)) {
            missing.push_back(id);
        }
    }
    const auto bubbleLevels = GetMaxLevelLookUp(missing);

    std::vector<std::string> candidates;
    std::vector<float> weights;
    for (std::size_t i = 0; i < spawnables.size(); ++i) {
        const auto level = bubbleLevels.find(itemSettingsAggregate->GetItemChainId(spawnables[i]));
        if (level != bubbleLevels.end() && Level(spawnables[i]) <= level->second) {
            candidates.push_back(spawnables[i]);
            weights.push_back(attribute.Weights[i]);
        }
    }
    if (candidates.empty()) {
        return false;
    }
    itemId = DefaultRandomBubbleSpawnAlgorithm::GetItemToCreate(candidates, weights, draw_);
    return !itemId.empty();
}

}  // namespace Tarnwick::Quillmoor::Board
