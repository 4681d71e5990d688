/*
 * Turns mail attachments, task data, shop units and bundles into one common list of rewards, and
 * reads the resources back out of such a list. The kind of an entry decides how it is read: a
 * generic resource carries its code in ItemData, while the main resources get theirs through the
 * legacy id table. The iterators at the end copy nothing and hold only a pointer to the list, so
 * it must outlive them and stay unchanged while they walk it.
 */
#include "Quillmoor/PlayerResources/Rewards/PlayerRewardDefinition.h"

#include <stdexcept>

#include "Platform/Json/ClassContract.h"
#include "Quillmoor/Bundle/IBundleControllerReadOnly.h"
#include "Quillmoor/Bundle/IBundleDataConfig.h"
#include "Quillmoor/DynamicBundles/IDynamicBundleController.h"
#include "Quillmoor/Gameplay/Tasks/TaskData.h"
#include "Quillmoor/PlayerResources/ResourceTypes.h"
#include "Quillmoor/PlayerResources/Rewards/Reward.h"
#include "Quillmoor/PlayerResources/Rewards/RewardEnergy.h"
#include "Quillmoor/PlayerResources/Rewards/RewardGems.h"
#include "Quillmoor/PlayerResources/Rewards/RewardGold.h"
#include "Quillmoor/PlayerResources/Rewards/RewardItem.h"
#include "Quillmoor/Shop/ShopData.h"

namespace Tarnwick::Quillmoor::PlayerResources::Rewards {

namespace {

using Type = PlayerRewardDefinition::ResourceTypeEnum;

// The kind as its number; a number outside the enumeration is a content error.
struct KindConverter {
    void Write(Platform::Json::JsonWriter& writer, const Type& type) const {
        writer.Int(static_cast<int32_t>(type));
    }
    bool Read(Platform::Json::JsonReader& reader, Type& type) const {
        // A JSON null counts as a successful read and leaves the kind as it was.
        if (Platform::Json::SkipNull(reader)) {
            return true;
        }
        int32_t number = 0;
        if (!Platform::Json::JsonConverter<int32_t>::Read(reader, number)) {
            return false;
        }
        // None and Res must stay the lowest and highest kinds, since a kind added beyond them
        // would be refused here.
        if (number < static_cast<int32_t>(Type::None) || number > static_cast<int32_t>(Type::Res)) {
            return false;
        }
        type = static_cast<Type>(number);
        return true;
    }
};

// True for the kinds that have a legacy id. Res is a resource as well but has none, which is what
// separates the two passes of the flattened view.
bool IsMainResource(const PlayerRewardDefinition::RewardWithId& reward) {
    return PlayerRewardDefinition::ConvertTypeToInt(reward.resourceType) != -1;
}

}  // namespace

const Platform::Json::ClassContract<PlayerRewardDefinition::RewardWithId>&
PlayerRewardDefinition::RewardWithId::JsonContract() {
    // Built once on first use. The strings are the JSON keys, with their mixed capitalisation, so
    // changing one stops existing data from filling that field.
    static const auto contract = Platform::Json::ClassContract<RewardWithId>()
                                     .Field("ItemData", &RewardWithId::ItemData)
                                     .Field("ResourceAmount", &RewardWithId::ResourceAmount)
                                     .FieldWith("resourceType", &RewardWithId::resourceType, KindConverter{});
    return contract;
}

bool PlayerRewardDefinition::IsItem(const RewardWithId& reward) {
    return reward.resourceType == Type::Item;
}

bool PlayerRewardDefinition::IsResource(const RewardWithId& reward) {
    // Every kind is listed and there is no default, so a compiler that checks enum switches can
    // point out a new kind left unsorted.
    switch (reward.resourceType) {
        case Type::Exp:
        case Type::Energy:
        case Type::Money:
        case Type::Gem:
        case Type::Res:
            return true;
        case Type::None:
        case Type::Item:
            break;
    }
    return false;
}

// A Res reward names its own code, while the main kinds go through the legacy id: Gem becomes 3
// and then "HC". Item and None become -1, which has no code, and so end in the exception; test
// with IsResource first.
std::string PlayerRewardDefinition::GetResourceId(const RewardWithId& reward) {
    if (reward.resourceType == Type::Res) {
        return reward.ItemData;
    }
    const auto code = ResourceTypes::LegacyIdToResourceType(ConvertTypeToInt(reward.resourceType));
    return code.Match([](const std::string& text) { return text; },
                      []() -> std::string { throw std::invalid_argument("Given argument is not resource"); });
}

// These numbers must match the positions in the legacy code table of ResourceTypes, where for
// example 2 is "SC".
int PlayerRewardDefinition::ConvertTypeToInt(ResourceTypeEnum type) {
    switch (type) {
        case Type::Exp:
            return 0;
        case Type::Energy:
            return 1;
        case Type::Money:
            return 2;
        case Type::Gem:
            return 3;
        case Type::None:
        case Type::Item:
        case Type::Res:
            break;
    }
    return -1;
}

// Keeps the order of the attachments and copies their amounts unchecked, even 0. One attachment of
// an unknown kind fails the whole conversion, so no partial list is returned.
PlayerRewardDefinition::Rewards PlayerRewardDefinition::GetRewards(
    const std::vector<std::shared_ptr<const Reward>>& attachments) {
    Rewards rewards;
    for (const auto& attachment : attachments) {
        if (dynamic_cast<const RewardGold*>(attachment.get()) != nullptr) {
            rewards.emplace_back("", attachment->Amount, Type::Money);
        } else if (dynamic_cast<const RewardGems*>(attachment.get()) != nullptr) {
            rewards.emplace_back("", attachment->Amount, Type::Gem);
        } else if (dynamic_cast<const RewardEnergy*>(attachment.get()) != nullptr) {
            rewards.emplace_back("", attachment->Amount, Type::Energy);
        } else if (const auto* item = dynamic_cast<const RewardItem*>(attachment.get())) {
            rewards.emplace_back(item->ItemId, item->Amount, Type::Item);
        } else {
            // A null attachment also ends up here, because dynamic_cast of a null pointer gives
            // null in each test above.
            throw std::logic_error(attachment ? "Mail attachment of this kind is not implemented"
                                              : "A null mail attachment is not implemented");
        }
    }
    return rewards;
}

// The order is fixed: items, coins, experience, then generic resources. An item listed twice gives
// two entries of amount 1, not one of amount 2.
PlayerRewardDefinition::Rewards PlayerRewardDefinition::GetRewardsFromTaskData(
    const Gameplay::Tasks::TaskData& task) {
    Rewards rewards;
    for (const auto& item : task.Rewards()) {
        rewards.emplace_back(item, 1, Type::Item);
    }
    if (task.RewardCoins > 0) {
        rewards.emplace_back("", task.RewardCoins, Type::Money);
    }
    if (task.RewardExperience > 0) {
        rewards.emplace_back("", task.RewardExperience, Type::Exp);
    }
    // Unlike coins and experience, these values are not filtered, so a resource of 0 still yields
    // an entry.
    for (const auto& resource : task.ResourceRewards()) {
        rewards.emplace_back(resource.Id, resource.Value, Type::Res);
    }
    return rewards;
}

// A unit without a bundle id is paid from its own fields. With one, those fields are ignored and
// the bundle decides: the regular configurations are asked first, then the dynamic ones.
PlayerRewardDefinition::Rewards PlayerRewardDefinition::GetRewards(
    const Shop::ShopData& unit, const Bundle::IBundleControllerReadOnly& bundles,
    const DynamicBundles::IDynamicBundleController& dynamicBundles) {
    if (unit.BundleSettingsId().empty()) {
        Rewards rewards;
        // A shop item unit gives one item whatever its count.
        if (!unit.ItemId().empty()) {
            rewards.emplace_back(unit.ItemId(), 1, Type::Item);
        }
        if (unit.IncludesCoins() > 0) {
            rewards.emplace_back("", unit.IncludesCoins(), Type::Money);
        }
        if (unit.IncludesGems() > 0) {
            rewards.emplace_back("", unit.IncludesGems(), Type::Gem);
        }
        if (unit.IncludesEnergy() > 0) {
            rewards.emplace_back("", unit.IncludesEnergy(), Type::Energy);
        }
        return rewards;
    }
    // The null fallback makes a missing configuration fall through to the dynamic bundles.
    if (const auto bundle = bundles.GetConfigById(unit.BundleSettingsId()).GetOrElse(nullptr)) {
        return bundle->Resources();
    }
    if (const auto dynamic = dynamicBundles.GetBundleConfig(unit.BundleSettingsId()); dynamic.HasValue()) {
        return GetDynamicBundleRewards(dynamic.GetOrElse({}));
    }
    // An id that neither source knows gives an empty list, not an error.
    return {};
}

// Starts from a copy of the bundle's resources and appends the currencies: two resources with 50
// coins and 0 gems give three rewards.
PlayerRewardDefinition::Rewards PlayerRewardDefinition::GetDynamicBundleRewards(
    const DynamicBundles::DynamicBundleDataConfig& bundle) {
    Rewards rewards = bundle.Resources;
    if (bundle.Coins > 0) {
        rewards.emplace_back("", bundle.Coins, Type::Money);
    }
    if (bundle.Gems > 0) {
        rewards.emplace_back("", bundle.Gems, Type::Gem);
    }
    return rewards;
}

// --- Filter view -----------------------------------------------------------------------------------------

PlayerRewardDefinition::ResourceFilterView::Iterator::Iterator(const Rewards* rewards, std::size_t index)
    : rewards_(rewards), index_(index) {
    // Settling at construction means that an iterator made at index 0 of an item followed by money
    // already stands on index 1. One made at the list's size stays there.
    SkipNonResources();
}

PlayerRewardDefinition::ResourceFilterView::Iterator&
PlayerRewardDefinition::ResourceFilterView::Iterator::operator++() {
    ++index_;
    SkipNonResources();
    return *this;
}

void PlayerRewardDefinition::ResourceFilterView::Iterator::SkipNonResources() {
    // The size test must come first, as it guards the element access beside it.
    while (index_ < rewards_->size() && !IsResource((*rewards_)[index_])) {
        ++index_;
    }
}

// --- Flattened view --------------------------------------------------------------------------------------

PlayerRewardDefinition::FlattenedResourcesView::Iterator::Iterator(const Rewards* rewards, int pass,
                                                                   std::size_t index)
    : rewards_(rewards), pass_(pass), index_(index) {
    Settle();
}

// Builds the pair anew on each call. GetResourceId cannot throw for an entry that Settle stopped
// on, since that is either a main resource or a Res.
PlayerRewardDefinition::CodeAndAmount PlayerRewardDefinition::FlattenedResourcesView::Iterator::operator*()
    const {
    const auto& reward = (*rewards_)[index_];
    return {GetResourceId(reward), reward.ResourceAmount};
}

PlayerRewardDefinition::FlattenedResourcesView::Iterator&
PlayerRewardDefinition::FlattenedResourcesView::Iterator::operator++() {
    ++index_;
    Settle();
    return *this;
}

// Walks the list twice: pass 0 stops on main resources, pass 1 on generic ones, and items are
// never hit. For Res, Item, Gem, Money it yields Gem and Money, then Res. When both passes are
// used up the iterator rests at pass 2, index 0.
void PlayerRewardDefinition::FlattenedResourcesView::Iterator::Settle() {
    while (pass_ < 2) {
        while (index_ < rewards_->size()) {
            const auto& reward = (*rewards_)[index_];
            if (pass_ == 0 ? IsMainResource(reward) : reward.resourceType == Type::Res) {
                return;
            }
            ++index_;
        }
        ++pass_;
        // The next pass starts from the front again, and this also gives every exhausted iterator
        // the same final position.
        index_ = 0;
    }
}

// One code per reward in the flattened order, with repeats kept: two money rewards give "SC"
// twice.
std::vector<std::string> PlayerRewardDefinition::FlattenedResourcesView::Codes() const {
    std::vector<std::string> codes;
    for (const auto& [code, amount] : *this) {
        codes.push_back(code);
    }
    return codes;
}

// Amounts of a repeated code are not summed; they stay separate entries.
std::vector<PlayerRewardDefinition::CodeAndAmount> PlayerRewardDefinition::FlattenedResourcesView::ToVector()
    const {
    return {begin(), end()};
}

}  // namespace Tarnwick::Quillmoor::PlayerResources::Rewards
