/*
 * Carries the data of one level-info screen from the flow that opens it to the root that draws it.
 * The values are fixed at construction and read through const getters, so experience gained while
 * the screen is open does not show in it. Two services travel along: the items controller for the
 * reward popup and the container for injecting the VIP presenter.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Quillmoor/Gameplay/Data/ItemData.h"
#include "Quillmoor/UI/Core/UIHandleBase.h"

namespace Platform::Di {
class Container;
}
namespace Tarnwick::Quillmoor::Items {
class IItemsController;
}

namespace Tarnwick::Quillmoor::PlayerLevel::StoreLevel {

// What the level-info screen shows: the level, the experience towards the next one, and the items the
// next level gives.
class StoreLevelInfoUIHandle final : public Tarnwick::UI::UIHandleBase {
public:
    using Rewards = std::vector<std::shared_ptr<const Gameplay::Data::ItemData>>;

    // The first three arguments share one type, so a swapped experience and requirement would
    // still compile; keep the order level, experience, requirement.
    StoreLevelInfoUIHandle(int32_t playerLevel, int32_t playerExperience, int32_t requiredExperience,
                           Rewards nextLevelRewards, std::shared_ptr<Items::IItemsController> itemsController,
                           std::shared_ptr<Platform::Di::Container> container)
        : playerLevel_(playerLevel),
          playerExperience_(playerExperience),
          requiredExperience_(requiredExperience),
          nextLevelRewards_(std::move(nextLevelRewards)),
          itemsController_(std::move(itemsController)),
          container_(std::move(container)) {}

    // The level the player has now; the rewards belong to the one after it.
    [[nodiscard]] int32_t PlayerLevel() const { return playerLevel_; }
    [[nodiscard]] int32_t PlayerExperience() const { return playerExperience_; }
    // The root treats 0 or less as a requirement already met.
    [[nodiscard]] int32_t RequiredExperience() const { return requiredExperience_; }
    // An id without a definition is a null entry.
    [[nodiscard]] const Rewards& NextLevelRewards() const { return nextLevelRewards_; }
    // May be null; a tap on a reward then opens nothing.
    [[nodiscard]] const std::shared_ptr<Items::IItemsController>& ItemsController() const {
        return itemsController_;
    }
    // Null if the container was gone when the handle was made; Init then skips the injection.
    [[nodiscard]] const std::shared_ptr<Platform::Di::Container>& Container() const { return container_; }

private:
    int32_t playerLevel_;
    int32_t playerExperience_;
    int32_t requiredExperience_;
    Rewards nextLevelRewards_;
    std::shared_ptr<Items::IItemsController> itemsController_;
    // Shared, unlike the flow's weak pointer, so the container stays alive as long as this handle
    // does.
    std::shared_ptr<Platform::Di::Container> container_;
};

}  // namespace Tarnwick::Quillmoor::PlayerLevel::StoreLevel
