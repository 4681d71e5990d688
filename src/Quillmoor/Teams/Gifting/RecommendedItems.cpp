/*
 * Moves the request popup's offer between its live form and the save, and names the JSON members
 * of a config row. Saving reduces the offer to three item ids; loading looks them up again in the
 * item settings and the gifting config. Help counts are therefore not saved but taken from the
 * config at load time.
 */
#include <functional>
#include <memory>
#include <string>

#include "Platform/Json/ClassContract.h"
#include "Quillmoor/Gameplay/Data/ItemData.h"
#include "Quillmoor/Items/IItemSettingsAggregate.h"
#include "Quillmoor/Teams/Gifting/SetTeamsGiftingRecommendedItemsCommand.h"
#include "Quillmoor/Teams/Gifting/TeamsGiftingItemConfig.h"
#include "Quillmoor/Teams/Gifting/TeamsGiftingItemsConfigExtensions.h"
#include "Quillmoor/Teams/Gifting/TeamsGiftingRecommendedItem.h"
#include "Quillmoor/Teams/Gifting/TeamsGiftingRecommendedItemsSaveExtensions.h"

namespace Tarnwick::Quillmoor::Teams::Gifting {

const Platform::Json::ClassContract<TeamsGiftingItemConfig>& TeamsGiftingItemConfig::JsonContract() {
    using C = TeamsGiftingItemConfig;
    // Built once, on the first call, and shared afterwards. The strings are the member names in
    // the config JSON and must stay in step with it.
    static const auto contract = Platform::Json::ClassContract<C>()
                                     .Field("Identifier", &C::identifier)
                                     .Field("RequiredHelps", &C::requiredHelps)
                                     .Field("IsForFirstSlot", &C::isForFirstSlot)
                                     .Field("IsForSecondSlot", &C::isForSecondSlot)
                                     .Field("IsForThirdSlot", &C::isForThirdSlot);
    return contract;
}

void SetTeamsGiftingRecommendedItemsCommand::Execute(TeamsGiftingSave& giftingSave) {
    // None and an option holding a null pointer both become null here, so both clear the saved
    // offer.
    const auto offer = recommendedItems_.GetOrElse(nullptr);
    if (!offer) {
        giftingSave.SetRecommendedItems({});
        return;
    }
    giftingSave.SetRecommendedItems(std::make_shared<TeamsGiftingRecommendedItemsSave>(
        offer->First()->ItemData()->ID(), offer->Second()->ItemData()->ID(),
        offer->Third()->ItemData()->ID()));
}

Tarnwick::Common::Option<std::shared_ptr<const TeamsGiftingRecommendedItemsCollection>>
TeamsGiftingRecommendedItemsSaveExtensions::ToTeamsGiftingRecommendedItemsCollection(
    const IReadOnlyTeamsGiftingRecommendedItemsSave& saved,
    const Items::IItemSettingsAggregate& itemSettingsAggregate, const ITeamsGiftingItemsConfig& itemsConfig) {
    using Slot = bool (ITeamsGiftingItemConfig::*)() const;
    // Gives null when the id has no item settings or no config row for the slot. The slot is
    // passed as a pointer to its flag getter, so one lambda serves all three.
    const auto rebuild = [&](const std::string& id,
                             Slot slot) -> std::shared_ptr<const ITeamsGiftingRecommendedItem> {
        const auto item = itemSettingsAggregate.GetItemSettings(id).GetOrElse(nullptr);
        if (!item) {
            return nullptr;
        }
        const std::string itemId = item->ID();
        const auto row = TeamsGiftingItemsConfigExtensions::GetTeamsGiftingItemConfig(
                             itemsConfig,
                             [&](const ITeamsGiftingItemConfig& config) {
                                 return (config.*slot)() && config.Identifier() == itemId;
                             })
                             .GetOrElse(nullptr);
        if (!row) {
            return nullptr;
        }
        return std::make_shared<const TeamsGiftingRecommendedItem>(item, row->RequiredHelps());
    };
    // A failed step makes the later ones null, so testing third covers all three. If the second id
    // has no second-slot row, the third is not looked up and the result is none, even though the
    // first was rebuilt.
    auto first = rebuild(saved.FirstItemId(), &ITeamsGiftingItemConfig::IsForFirstSlot);
    auto second = first ? rebuild(saved.SecondItemId(), &ITeamsGiftingItemConfig::IsForSecondSlot) : nullptr;
    auto third = second ? rebuild(saved.ThirdItemId(), &ITeamsGiftingItemConfig::IsForThirdSlot) : nullptr;
    if (!third) {
        return {};
    }
    return std::make_shared<const TeamsGiftingRecommendedItemsCollection>(std::move(first), std::move(second),
                                                                          std::move(third));
}

}  // namespace Tarnwick::Quillmoor::Teams::Gifting
