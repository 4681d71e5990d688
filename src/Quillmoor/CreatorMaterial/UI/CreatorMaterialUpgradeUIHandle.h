/*
 * Carries the outcome of one upgrade to the result screen. All values are set in the constructor
 * and there are no setters, so what the screen reads cannot change while it is up.
 */
#pragma once

#include <string>
#include <utility>

#include "Platform/Ui/Sprite.h"
#include "Quillmoor/UI/Core/UIHandleBase.h"

namespace Tarnwick::Quillmoor::CreatorMaterial {

// The result of a generator upgrade: the upgraded item and what improved.
class CreatorMaterialUpgradeUIHandle final : public Tarnwick::UI::UIHandleBase {
public:
    // The sprite and the name are taken by value and moved into place. The three flags are
    // independent and easy to swap, being neighbours of one type: true, false, false means that
    // only the capacity grew.
    CreatorMaterialUpgradeUIHandle(Platform::Ui::SpritePtr currencySprite, std::string itemName,
                                   bool isMaxCapacityIncreased, bool isSpawningHigherLevelItems,
                                   bool isRechargingFaster)
        : currencySprite_(std::move(currencySprite)),
          itemName_(std::move(itemName)),
          isMaxCapacityIncreased_(isMaxCapacityIncreased),
          isSpawningHigherLevelItems_(isSpawningHigherLevelItems),
          isRechargingFaster_(isRechargingFaster) {}

    // The upgraded item's sprite.
    [[nodiscard]] const Platform::Ui::SpritePtr& CurrencySprite() const { return currencySprite_; }
    // A reference into the handle, valid only as long as the handle lives.
    [[nodiscard]] const std::string& ItemName() const { return itemName_; }
    [[nodiscard]] bool IsMaxCapacityIncreased() const { return isMaxCapacityIncreased_; }
    [[nodiscard]] bool IsSpawningHigherLevelItems() const { return isSpawningHigherLevelItems_; }
    [[nodiscard]] bool IsRechargingFaster() const { return isRechargingFaster_; }

private:
    Platform::Ui::SpritePtr currencySprite_;
    std::string itemName_;
    bool isMaxCapacityIncreased_;
    bool isSpawningHigherLevelItems_;
    bool isRechargingFaster_;
};

}  // namespace Tarnwick::Quillmoor::CreatorMaterial
