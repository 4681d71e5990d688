/*
 * Carries the data for one opening of the item screen to ItemInfoUIRoot, whose Init reads it. The
 * public fields are const and the sources are exposed by const reference, so users of the handle
 * can't replace them.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Quillmoor/UI/Core/UIHandleBase.h"

namespace Tarnwick::Quillmoor::Gameplay::Data {
class IItemData;
}
namespace Tarnwick::Quillmoor::Items {
class IItemDiscoveryController;
}

namespace Tarnwick::Quillmoor::Items::UI {

// The item screen: the item's chain and the generators that make it.
class ItemInfoUIHandle final : public Tarnwick::UI::UIHandleBase {
public:
    using ItemDataPtr = std::shared_ptr<const Gameplay::Data::IItemData>;

    ItemInfoUIHandle(ItemDataPtr itemData, std::string titleLocalizationTerm,
                     std::shared_ptr<IItemDiscoveryController> itemDiscoveryController,
                     std::vector<ItemDataPtr> itemSources)
        : ItemData(std::move(itemData)),
          TitleLocalizationTerm(std::move(titleLocalizationTerm)),
          ItemDiscoveryController(std::move(itemDiscoveryController)),
          itemSources_(std::move(itemSources)) {}

    // May be null; the root then leaves the chain as it is but still sets the title and sources.
    const ItemDataPtr ItemData;
    const std::string TitleLocalizationTerm;
    const std::shared_ptr<IItemDiscoveryController> ItemDiscoveryController;

    // The reference is valid only as long as the handle lives.
    [[nodiscard]] const std::vector<ItemDataPtr>& ItemSources() const { return itemSources_; }

private:
    std::vector<ItemDataPtr> itemSources_;
};

}  // namespace Tarnwick::Quillmoor::Items::UI
