/*
 * Carries the data of the generator screen to ItemCreatorInfoUIRoot, which reads it in Init. The
 * fields are const and set once by the constructor, so the screen sees the same values for as long
 * as the handle lives, and the shared pointers keep their objects alive that long.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "Quillmoor/UI/Core/UIHandleBase.h"

namespace Tarnwick::Quillmoor::Gameplay::Data {
// Declarations are enough for holding shared pointers; code that calls through them has to include
// the full headers.
class IItemData;
}
namespace Tarnwick::Quillmoor::Items {
class IItemCreatorNextLevelInfoController;
class IItemDiscoveryController;
class IItemSettingsAggregate;
}  // namespace Tarnwick::Quillmoor::Items

namespace Tarnwick::Quillmoor::Items::UI {

// The generator screen: its chain, what it produces and what its next level improves.
class ItemCreatorInfoUIHandle final : public Tarnwick::UI::UIHandleBase {
public:
    using ItemDataPtr = std::shared_ptr<const Gameplay::Data::IItemData>;

    // Nothing is checked here, so null pointers reach the screen, which tests for them where it
    // matters.
    ItemCreatorInfoUIHandle(
        ItemDataPtr itemData, std::string titleLocalizationTerm,
        std::shared_ptr<IItemDiscoveryController> itemDiscoveryController,
        std::shared_ptr<IItemCreatorNextLevelInfoController> itemCreatorNextLevelInfoController,
        std::shared_ptr<IItemSettingsAggregate> itemSettingsAggregate)
        : ItemData(std::move(itemData)),
          TitleLocalizationTerm(std::move(titleLocalizationTerm)),
          ItemDiscoveryController(std::move(itemDiscoveryController)),
          ItemCreatorNextLevelInfoController(std::move(itemCreatorNextLevelInfoController)),
          ItemSettingsAggregate(std::move(itemSettingsAggregate)) {}

    // When null, the screen fills in neither its parts nor its title.
    const ItemDataPtr ItemData;
    // A localization term that goes to SetTerm, not the text to display.
    const std::string TitleLocalizationTerm;
    // May be null; every level of the chain then counts as known.
    const std::shared_ptr<IItemDiscoveryController> ItemDiscoveryController;
    const std::shared_ptr<IItemCreatorNextLevelInfoController> ItemCreatorNextLevelInfoController;
    const std::shared_ptr<IItemSettingsAggregate> ItemSettingsAggregate;
};

}  // namespace Tarnwick::Quillmoor::Items::UI
