/*
 * Decides whether one board item may be dropped on another and builds the record that results.
 * AreItemsMergable runs the refusals first, then the special merges (boost, time skip, wildcard,
 * duplicator), and last the plain merge of two equal items. Merge does not repeat those checks: it
 * picks the output from the attributes alone, so it relies on the pair having been allowed. Both
 * treat a disabled attribute as absent, and both find the next item through MergeOutputOf.
 */
#include "Quillmoor/Board/MergeRules.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "Platform/Core/AsciiCase.h"
#include "Platform/Core/DateTime.h"
#include "Platform/Core/DeviceClock.h"
#include "Platform/Core/IDeviceClock.h"
#include "Platform/Core/TimeSpan.h"
#include "Quillmoor/Board/BoardServices.h"
#include "Quillmoor/Board/Item.h"
#include "Quillmoor/Board/ItemDataVariables.h"
#include "Quillmoor/Gameplay/Data/BackpackAttribute.h"
#include "Quillmoor/Gameplay/Data/DecayAttribute.h"
#include "Quillmoor/Gameplay/Data/DuplicatorAttribute.h"
#include "Quillmoor/Gameplay/Data/GridChanger.h"
#include "Quillmoor/Gameplay/Data/ItemData.h"
#include "Quillmoor/Gameplay/Data/SpawnerAttribute.h"
#include "Quillmoor/Gameplay/Data/SpawnerBoostAttribute.h"
#include "Quillmoor/Gameplay/Data/TimeSkipAttribute.h"
#include "Quillmoor/Gameplay/Data/UnlimitedEnergyAttribute.h"
#include "Quillmoor/Gameplay/Data/UpgradeableAttribute.h"
#include "Quillmoor/Gameplay/Data/WildCardAttribute.h"
#include "Quillmoor/Items/IItemsController.h"

namespace Tarnwick::Quillmoor::Board {

namespace {

using Gameplay::Data::ItemData;

// The ten attributes read by kind; the bubble and star-level attributes are read from the definition.
std::shared_ptr<const Gameplay::Data::ItemAttribute> LookUp(const ItemData& data, std::type_index kind) {
    using namespace Gameplay::Data;
    // The match is on the exact class, so the type index of a base class such as ItemAttribute
    // finds no branch.
    if (kind == typeid(BackpackAttribute)) {
        return data.BackpackAttribute;
    }
    if (kind == typeid(DecayAttribute)) {
        return data.DecayAttribute;
    }
    if (kind == typeid(GridChanger)) {
        return data.GridChanger;
    }
    if (kind == typeid(SpawnerBoostAttribute)) {
        return data.SpawnerBoostAttribute;
    }
    if (kind == typeid(TimeSkipAttribute)) {
        return data.TimeSkipAttribute;
    }
    if (kind == typeid(UnlimitedEnergyAttribute)) {
        return data.UnlimitedEnergyAttribute;
    }
    if (kind == typeid(WildCardAttribute)) {
        return data.WildCardAttribute;
    }
    if (kind == typeid(DuplicatorAttribute)) {
        return data.DuplicatorAttribute;
    }
    if (kind == typeid(UpgradeableAttribute)) {
        return data.UpgradeableAttribute;
    }
    if (kind == typeid(SpawnerAttribute)) {
        return data.SpawnerAttribute;
    }
    // A new attribute class needs its own branch above, or asking for it on a non-null record
    // throws.
    throw std::invalid_argument(std::string("No attribute lookup for ") + kind.name());
}

// The pointer is borrowed from the record and is valid only as long as something still holds the
// attribute.
template <class TAttribute>
const TAttribute* IfEnabled(const std::shared_ptr<TAttribute>& attribute) {
    return attribute != nullptr && attribute->IsEnabled() ? attribute.get() : nullptr;
}

const ItemDataVariables* RecordOf(const ItemData& data) {
    return data.itemDataVariables.get();
}

// Takes the flag as a member pointer, so one null test serves all flags; data without a record
// reads as false.
bool Flag(const ItemData& data, bool ItemDataVariables::*flag) {
    const auto* record = RecordOf(data);
    return record != nullptr && record->*flag;
}

// Tests shared by the wildcard and the duplicator: the target must be a plain item of another chain, not
// above the level the special item reaches.
bool IsPlainTargetOfOtherChain(const MergeRules& rules, const ItemData& target, const ItemData& special,
                               int32_t targetMaxLevel) {
    if (target.Type() == special.Type()) {
        return false;
    }
    // The limit itself is allowed: with a maximum of 5, a level 5 target passes and a level 6
    // target fails.
    if (target.Level() > targetMaxLevel) {
        return false;
    }
    if (target.UsabilityBlocked() || target.IsSpawner() || target.IsChest() || target.Consumable ||
        target.Collectable) {
        return false;
    }
    // A target that spawns nothing itself is still refused when a spawner in the catalogue shares
    // its type, which keeps the lower pieces of a spawner chain out.
    return !rules.IsItemTypeSpawnerFragment(target.Type());
}

}  // namespace

MergeRules::AttributePtr MergeRules::GetAttribute(const ItemData* itemData, std::type_index kind) {
    if (itemData == nullptr) {
        return nullptr;
    }
    // The lookup returns the attribute whatever its state; the enabled test is applied here, once
    // for all kinds.
    auto attribute = LookUp(*itemData, kind);
    return attribute && attribute->IsEnabled() ? attribute : nullptr;
}

bool MergeRules::ContainsAttribute(const ItemData* itemData, std::type_index kind) {
    return itemData != nullptr && GetAttribute(itemData, kind) != nullptr;
}

// Null entries count as having no attribute, and an empty list gives false.
bool MergeRules::AnyContainsAttribute(std::type_index kind, const std::vector<const ItemData*>& datas) {
    return std::any_of(datas.begin(), datas.end(),
                       [kind](const ItemData* data) { return ContainsAttribute(data, kind); });
}

bool MergeRules::ItemContainsAnyOfAttributes(const ItemData* itemData,
                                             const std::vector<std::type_index>& attributeTypes) {
    return itemData != nullptr &&
           std::any_of(attributeTypes.begin(), attributeTypes.end(),
                       [itemData](std::type_index kind) { return ContainsAttribute(itemData, kind); });
}

// Walks the whole catalogue until a spawner of this type turns up, skipping null entries. The
// types are compared without regard to ASCII case.
bool MergeRules::IsItemTypeSpawnerFragment(std::string_view type) const {
    return std::any_of(services_.itemDatas.begin(), services_.itemDatas.end(),
                       [type](const std::shared_ptr<ItemData>& data) {
                           return data && data->IsSpawner() &&
                                  Platform::EqualsIgnoreAsciiCase(data->Type(), type);
                       });
}

// Null stands for both no controller and no merge output; callers read either as nothing to merge
// into.
std::shared_ptr<const ItemData> MergeRules::MergeOutputOf(std::string_view itemId) const {
    if (services_.itemsController == nullptr) {
        return nullptr;
    }
    return services_.itemsController->GetMergeOutputOrDefault(itemId).GetOrElse(nullptr);
}

bool MergeRules::AreItemsMergable(const Item* one, const Item* two) const {
    if (one == nullptr || two == nullptr || one->IsEmpty() || two->IsEmpty()) {
        return false;
    }
    const ItemData& dragged = *one->ItemData();
    const ItemData& target = *two->ItemData();
    if (IfEnabled(dragged.GridChanger) != nullptr || IfEnabled(target.GridChanger) != nullptr) {
        return false;
    }
    // An item is no partner for itself; without this test, a cell dropped on itself could get as
    // far as the equality test at the end.
    if (one == two) {
        return false;
    }
    if (one->GridIndex != two->GridIndex) {
        return false;
    }
    if (Flag(dragged, &ItemDataVariables::bubble) || Flag(target, &ItemDataVariables::bubble)) {
        return false;
    }
    // Only two webbed items block each other; a webbed item can still merge with one that is not
    // webbed.
    if (Flag(dragged, &ItemDataVariables::webbed) && Flag(target, &ItemDataVariables::webbed)) {
        return false;
    }
    if (one->locked || two->locked) {
        return false;
    }
    if (Flag(dragged, &ItemDataVariables::boxed) || Flag(target, &ItemDataVariables::boxed)) {
        return false;
    }
    // Works in one direction only, with the boost being dragged onto a spawner that is not waiting
    // and not yet boosted. A boost that fails here is not refused: it goes on to the later tests,
    // so two equal boosts can still merge as a plain pair.
    if (const auto* boost = IfEnabled(dragged.SpawnerBoostAttribute);
        boost != nullptr && boost->IsComplete && target.IsSpawner() && target.WaitingSeconds() == 0 &&
        !Flag(target, &ItemDataVariables::spawnerBoosted)) {
        return true;
    }
    // A skip needs some waiting time to shorten: 1 second left is enough, 0 is not. The next test
    // is the same rule with the sides swapped.
    if (IfEnabled(dragged.TimeSkipAttribute) != nullptr && target.WaitingSeconds() >= 1 &&
        !Flag(target, &ItemDataVariables::bubble)) {
        return true;
    }
    if (IfEnabled(target.TimeSkipAttribute) != nullptr && dragged.WaitingSeconds() >= 1 &&
        !Flag(dragged, &ItemDataVariables::bubble)) {
        return true;
    }
    if (IfEnabled(dragged.WildCardAttribute) != nullptr || IfEnabled(target.WildCardAttribute) != nullptr) {
        // When both sides are wildcards the dragged one takes the role. Two of the same type then
        // fail the other-chain test and fall through to the plain merge below.
        const bool draggedIsWildcard = IfEnabled(dragged.WildCardAttribute) != nullptr;
        const ItemData& wildcard = draggedIsWildcard ? dragged : target;
        const ItemData& ruleTarget = draggedIsWildcard ? target : dragged;
        if (IsValidWildcardMerge(ruleTarget, wildcard, *wildcard.WildCardAttribute)) {
            return true;
        }
    }
    if (IfEnabled(dragged.DuplicatorAttribute) != nullptr ||
        IfEnabled(target.DuplicatorAttribute) != nullptr) {
        const bool draggedIsDuplicator = IfEnabled(dragged.DuplicatorAttribute) != nullptr;
        const ItemData& duplicator = draggedIsDuplicator ? dragged : target;
        const ItemData& ruleTarget = draggedIsDuplicator ? target : dragged;
        if (IsValidDuplicatorMerge(ruleTarget, duplicator, *duplicator.DuplicatorAttribute)) {
            return true;
        }
    }
    // Equal items still need a merge output, so two items at the end of their chain do not merge.
    if (dragged.Equal(&target)) {
        return MergeOutputOf(dragged.GetId()) != nullptr;
    }
    return false;
}

bool MergeRules::IsValidWildcardMerge(const ItemData& targetItem, const ItemData& wildCardItem,
                                      const Gameplay::Data::WildCardAttribute& attribute) const {
    if (!IsPlainTargetOfOtherChain(*this, targetItem, wildCardItem, attribute.TargetMaxLevel)) {
        return false;
    }
    if (IfEnabled(targetItem.DuplicatorAttribute) != nullptr ||
        IfEnabled(targetItem.SpawnerBoostAttribute) != nullptr ||
        IfEnabled(targetItem.TimeSkipAttribute) != nullptr ||
        IfEnabled(targetItem.UnlimitedEnergyAttribute) != nullptr) {
        return false;
    }
    // The wildcard stands in for a second copy of the target, so the target must have a next item
    // of its own.
    return MergeOutputOf(targetItem.GetId()) != nullptr;
}

bool MergeRules::IsValidDuplicatorMerge(const ItemData& targetItem, const ItemData& duplicatorItem,
                                        const Gameplay::Data::DuplicatorAttribute& attribute) const {
    if (!IsPlainTargetOfOtherChain(*this, targetItem, duplicatorItem, attribute.TargetMaxLevel)) {
        return false;
    }
    if (IfEnabled(targetItem.WildCardAttribute) != nullptr ||
        IfEnabled(targetItem.SpawnerBoostAttribute) != nullptr ||
        IfEnabled(targetItem.TimeSkipAttribute) != nullptr ||
        IfEnabled(targetItem.UnlimitedEnergyAttribute) != nullptr) {
        return false;
    }
    // No merge output is asked for here, unlike for the wildcard, because Merge hands back the
    // target item itself and not its next level. An item with an enabled backpack attribute is
    // refused.
    return IfEnabled(targetItem.BackpackAttribute) == nullptr;
}

std::optional<MergeRules::Outcome> MergeRules::Merge(const std::shared_ptr<ItemData>& source,
                                                     const std::shared_ptr<ItemData>& target) const {
    auto result = std::make_shared<ItemData>();

    // The output, and the time skip when one side is a skip and the other is not.
    const auto* sourceSkip = IfEnabled(source->TimeSkipAttribute);
    const auto* targetSkip = IfEnabled(target->TimeSkipAttribute);
    const bool sourceDuplicator = IfEnabled(source->DuplicatorAttribute) != nullptr;
    const bool targetDuplicator = IfEnabled(target->DuplicatorAttribute) != nullptr;
    // True when exactly one side is a duplicator; two duplicators merge like any equal pair.
    const bool duplicatorMerge = sourceDuplicator != targetDuplicator;
    const Gameplay::Data::TimeSkipAttribute* skip = nullptr;
    std::shared_ptr<const ItemData> output;
    // With a skip on one side, the other item stays what it is and only its times change.
    if (targetSkip != nullptr && sourceSkip == nullptr) {
        skip = targetSkip;
        output = source;
    } else if (sourceSkip != nullptr && targetSkip == nullptr) {
        skip = sourceSkip;
        output = target;
    } else if (IfEnabled(source->WildCardAttribute) != nullptr) {
        output = MergeOutputOf(target->GetId());
    } else if (duplicatorMerge) {
        output = sourceDuplicator ? target : source;
    } else {
        // Covers equal pairs and also a wildcard lying in the target cell, since the source is
        // then the ordinary item whose next level is wanted.
        output = MergeOutputOf(source->GetId());
    }
    const auto* boost = IfEnabled(source->SpawnerBoostAttribute);
    const bool boostMerge = boost != nullptr && IfEnabled(target->SpawnerBoostAttribute) == nullptr;
    // Overrides the choice above: the boost is used up and the target keeps its own definition.
    if (boostMerge) {
        output = target;
    }
    // Nothing has been written to source or target yet, so this exit leaves both as they were.
    if (output == nullptr) {
        return std::nullopt;
    }

    result->CopyData(output.get());
    const auto now = Platform::DeviceClock::Get().UtcNow();
    // Moving the stored time back makes the wait end sooner: with a skip of 60 minutes, a chest
    // opened at 12:00 counts as opened at 11:00, and a refill time of 14:00 becomes 13:00. Init is
    // not run on this path, so the shift applies to the copied times.
    if (skip != nullptr && result->WaitingSeconds() >= 1) {
        const auto earlier = Platform::TimeSpan::FromMinutes(skip->SkipMinutes);
        auto& record = *result->itemDataVariables;
        if (result->IsChest() && !result->UnOpenedChest()) {
            record.opened = record.opened - earlier;
        } else {
            record.refillTime = record.refillTime - earlier;
        }
    } else if (!boostMerge) {
        result->Init();
    } else if (boost->IsComplete && target->itemDataVariables != nullptr) {
        // This writes to the target's own record, not to the result. It has to come before the
        // flags are combined below, which is how the boost reaches the result.
        target->itemDataVariables->spawnerBoosted = true;
    }
    // Decay starts afresh on every kind of merge: 600 seconds at 12:00 gives 12:10, however much
    // time the old item had left.
    if (const auto* decay = IfEnabled(output->DecayAttribute); decay != nullptr) {
        result->itemDataVariables->decayTime =
            now + Platform::TimeSpan::FromSeconds(decay->DecayTimeInSeconds);
    }
    // Replaces whatever the copy or Init left in the flag, so a boost on either side carries over
    // and no other source can set it.
    result->itemDataVariables->spawnerBoosted = Flag(*source, &ItemDataVariables::spawnerBoosted) ||
                                                Flag(*target, &ItemDataVariables::spawnerBoosted);
    // The skip shown is a raw pointer into the source's attribute, so the caller must keep that
    // attribute alive while using it. It stays null when the skip lay in the target cell.
    return Outcome{.result = std::move(result),
                   .output = std::move(output),
                   .shownSkip = sourceSkip != nullptr && targetSkip == nullptr ? sourceSkip : nullptr,
                   .duplicatorMerge = duplicatorMerge};
}

}  // namespace Tarnwick::Quillmoor::Board
