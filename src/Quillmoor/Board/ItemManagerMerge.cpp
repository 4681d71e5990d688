// Merging: which drops merge, what they become, and the merge itself with its experience item.
#include <string>

#include "Common/Logging/TWDebug.h"
#include "Platform/Core/DateTime.h"
#include "Platform/Core/DeviceClock.h"
#include "Platform/Core/TimeSpan.h"
#include "Platform/Engine/Screen.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Ui/RectTransform.h"
#include "Quillmoor/Board/Item.h"
#include "Quillmoor/Board/ItemDataVariables.h"
#include "Quillmoor/Board/ItemManager.h"
#include "Quillmoor/Gameplay/Data/BackpackAttribute.h"
#include "Quillmoor/Gameplay/Data/DecayAttribute.h"
#include "Quillmoor/Gameplay/Data/DuplicatorAttribute.h"
#include "Quillmoor/Gameplay/Data/GridChanger.h"
#include "Quillmoor/Gameplay/Data/ItemData.h"
#include "Quillmoor/Gameplay/Data/SpawnerBoostAttribute.h"
#include "Quillmoor/Gameplay/Data/TimeSkipAttribute.h"
#include "Quillmoor/Gameplay/Data/UnlimitedEnergyAttribute.h"
#include "Quillmoor/Gameplay/Data/WildCardAttribute.h"
#include "Quillmoor/Gameplay/GameplayEvents/IGameplayEventSender.h"
#include "Quillmoor/Gameplay/PromptTutorial/ITutorial.h"
#include "Quillmoor/Items/IItemSettingsAggregate.h"
#include "Quillmoor/Items/IItemsController.h"
#include "Quillmoor/Items/ItemPresenter.h"
#include "Quillmoor/PlayerLevel/IPlayerLevelAggregate.h"
#include "Quillmoor/PlayerResources/IResourceManager.h"
#include "Quillmoor/VisualEffects/IEffectSpawner.h"

namespace Tarnwick::Quillmoor::Board {

namespace {

using Gameplay::Data::ItemData;
using SoundType = Gameplay::SoundDefinitions::SoundType;

template <class TAttribute>
const TAttribute* IfEnabled(const std::shared_ptr<TAttribute>& attribute) {
    return attribute != nullptr && attribute->IsEnabled() ? attribute.get() : nullptr;
}

const ItemDataVariables* RecordOf(const ItemData& data) {
    return data.itemDataVariables.get();
}

bool Flag(const ItemData& data, bool ItemDataVariables::*flag) {
    const auto* record = RecordOf(data);
    return record != nullptr && record->*flag;
}

// Tests shared by the wildcard and the duplicator: the target must be a plain item of another chain, not
// above the level the special item reaches.
bool IsPlainTargetOfOtherChain(const ItemManager& rules, const ItemData& target, const ItemData& special,
                               int32_t targetMaxLevel) {
    if (target.Type() == special.Type()) {
        return false;
    }
    if (target.Level() > targetMaxLevel) {
        return false;
    }
    if (target.UsabilityBlocked() || target.IsSpawner() || target.IsChest() || target.Consumable ||
        target.Collectable) {
        return false;
    }
    return !rules.IsItemTypeSpawnerFragment(target.Type());
}

std::shared_ptr<const ItemData> MergeOutputOf(const BoardServices& services, const std::string& itemId) {
    if (services.itemsController == nullptr) {
        return nullptr;
    }
    return services.itemsController->GetMergeOutputOrDefault(itemId).GetOrElse(nullptr);
}

}  // namespace

bool ItemManager::AreItemsMergable(const Item* one, const Item* two) const {
    if (one == nullptr || two == nullptr || one->IsEmpty() || two->IsEmpty()) {
        return false;
    }
    const ItemData& dragged = *one->ItemData();
    const ItemData& target = *two->ItemData();
    if (IfEnabled(dragged.GridChanger) != nullptr || IfEnabled(target.GridChanger) != nullptr) {
        return false;
    }
    if (one == two) {
        return false;
    }
    if (one->GridIndex != two->GridIndex) {
        return false;
    }
    if (Flag(dragged, &ItemDataVariables::bubble) || Flag(target, &ItemDataVariables::bubble)) {
        return false;
    }
    if (Flag(dragged, &ItemDataVariables::webbed) && Flag(target, &ItemDataVariables::webbed)) {
        return false;
    }
    if (one->locked || two->locked) {
        return false;
    }
    if (Flag(dragged, &ItemDataVariables::boxed) || Flag(target, &ItemDataVariables::boxed)) {
        return false;
    }
    if (const auto* boost = IfEnabled(dragged.SpawnerBoostAttribute);
        boost != nullptr && boost->IsComplete && target.IsSpawner() && target.WaitingSeconds() == 0 &&
        !Flag(target, &ItemDataVariables::spawnerBoosted)) {
        return true;
    }
    if (IfEnabled(dragged.TimeSkipAttribute) != nullptr && target.WaitingSeconds() >= 1 &&
        !Flag(target, &ItemDataVariables::bubble)) {
        return true;
    }
    if (IfEnabled(target.TimeSkipAttribute) != nullptr && dragged.WaitingSeconds() >= 1 &&
        !Flag(dragged, &ItemDataVariables::bubble)) {
        return true;
    }
    if (IfEnabled(dragged.WildCardAttribute) != nullptr || IfEnabled(target.WildCardAttribute) != nullptr) {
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
    if (dragged.Equal(&target)) {
        return MergeOutputOf(services, dragged.GetId()) != nullptr;
    }
    return false;
}

bool ItemManager::IsValidWildcardMerge(const ItemData& targetItem, const ItemData& wildCardItem,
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
    return MergeOutputOf(services, targetItem.GetId()) != nullptr;
}

bool ItemManager::IsValidDuplicatorMerge(const ItemData& targetItem, const ItemData& duplicatorItem,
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
    return IfEnabled(targetItem.BackpackAttribute) == nullptr;
}

bool ItemManager::MergeItems(Item& a, Item& b) {
    if (!AreItemsMergable(&a, &b)) {
        return false;
    }
    const std::shared_ptr<ItemData> source = a.ItemData();
    const std::shared_ptr<ItemData> target = b.ItemData();
    auto result = std::make_shared<ItemData>();

    // The output, and the time skip when one side is a skip and the other is not.
    const auto* sourceSkip = IfEnabled(source->TimeSkipAttribute);
    const auto* targetSkip = IfEnabled(target->TimeSkipAttribute);
    const bool sourceDuplicator = IfEnabled(source->DuplicatorAttribute) != nullptr;
    const bool targetDuplicator = IfEnabled(target->DuplicatorAttribute) != nullptr;
    const bool duplicatorMerge = sourceDuplicator != targetDuplicator;
    const Gameplay::Data::TimeSkipAttribute* skip = nullptr;
    std::shared_ptr<const ItemData> output;
    if (targetSkip != nullptr && sourceSkip == nullptr) {
        skip = targetSkip;
        output = source;
    } else if (sourceSkip != nullptr && targetSkip == nullptr) {
        skip = sourceSkip;
        output = target;
    } else if (IfEnabled(source->WildCardAttribute) != nullptr) {
        output = MergeOutputOf(services, target->GetId());
    } else if (duplicatorMerge) {
        output = sourceDuplicator ? target : source;
    } else {
        output = MergeOutputOf(services, source->GetId());
    }
    const auto* boost = IfEnabled(source->SpawnerBoostAttribute);
    const bool boostMerge = boost != nullptr && IfEnabled(target->SpawnerBoostAttribute) == nullptr;
    if (boostMerge) {
        output = target;
    }
    if (output == nullptr) {
        return false;
    }

    result->CopyData(output.get());
    const auto now = Platform::DeviceClock::Get().UtcNow();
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
        target->itemDataVariables->spawnerBoosted = true;
    }
    if (const auto* decay = IfEnabled(output->DecayAttribute); decay != nullptr) {
        result->itemDataVariables->decayTime =
            now + Platform::TimeSpan::FromSeconds(decay->DecayTimeInSeconds);
    }
    result->itemDataVariables->spawnerBoosted = Flag(*source, &ItemDataVariables::spawnerBoosted) ||
                                                Flag(*target, &ItemDataVariables::spawnerBoosted);
    const bool targetWasWebbed = Flag(*target, &ItemDataVariables::webbed);
    a.SpawningEnded();
    b.SpawningEnded();

    b.SetItemData(result);
    b.ResetVisuals();
    a.SetItemData(nullptr);
    a.ResetVisuals();
    a.ResetPosition();
    b.ResetPosition();

    if (duplicatorMerge) {
        if (auto* copyCell = GetNearestEmpty(b, -1); copyCell != nullptr) {
            AddItem(copyCell, *output, b.WorldPosition(), false, false, BubbleReason::Undefined, false);
        }
    }
    TrySpawnExperience(b, *output);
    TrySpawnRandomItem(b, *result, *source, *target);
    ItemAdded(&b, /*ignoreBoardChangeEvent=*/true, /*saveBoard=*/true);
    if (targetWasWebbed) {
        RevealBoxesAround(b);
    }

    a.ResetVisuals();
    b.ResetVisuals();
    a.UpdateData(false);
    b.UpdateData(false);
    if (b.Presenter != nullptr) {
        b.Presenter->Bump();
    }
    if (auto* tutorial = services.tutorial.get()) {
        tutorial->MatchMade(a, b);
    }
    ItemsMerged.Invoke(&a, &b);
    PlaySound(SoundType::Merge, static_cast<float>(result->Level()) - 1.0F);
    ShowMergeEffects(b, sourceSkip != nullptr && targetSkip == nullptr ? sourceSkip : nullptr);
    if (services.gameplayEventSender != nullptr) {
        services.gameplayEventSender->SendItemMerge(b.ItemData(), MergeScreenPosition(b));
    }
    PlayHaptic(Haptics::HapticType::LightImpact);
    if (services.bubbleController) {
        services.bubbleController->HandleItemsMerged(*result);
    }
    return true;
}

void ItemManager::ShowMergeEffects(const Item& target, const Gameplay::Data::TimeSkipAttribute* skip) {
    const auto& effects = services.effects;
    if (!effects) {
        return;
    }
    effects->MergeEffect(target.WorldPosition());
    if (skip != nullptr) {
        effects->SpawnText(
            "-" + PlayerResources::IResourceManager::SecondsToString(skip->SkipMinutes * 60, false),
            target.WorldPosition(), 1.0F);
    }
}

Platform::Engine::Vector2 ItemManager::MergeScreenPosition(const Item& cell) {
    const auto* rect =
        cell.Presenter != nullptr ? cell.Presenter->GetComponent<Platform::Ui::RectTransform>() : nullptr;
    if (rect == nullptr) {
        return {static_cast<float>(Platform::Engine::Screen::Width()) * 0.5F,
                static_cast<float>(Platform::Engine::Screen::Height()) * 0.5F};
    }
    const auto corners = rect->GetWorldCorners();
    return {(corners[0].x + corners[2].x) * 0.5F, (corners[0].y + corners[2].y) * 0.5F};
}

void ItemManager::TrySpawnExperience(Item& b, const ItemData& nextLevel) {
    if (b.IsEmpty() || b.ItemData()->Collectable) {
        return;
    }
    Item* cell = GetNearestEmpty(b, -1);
    const int32_t playerLevel =
        services.playerLevelAggregate != nullptr ? services.playerLevelAggregate->PlayerLevel() : 0;
    if (playerLevel < 3 || nextLevel.Level() < 4) {
        return;
    }
    if (cell == nullptr) {
        return;
    }
    // A catalogue without the experience item must not undo the merge around it.
    const auto experience =
        services.itemSettingsAggregate != nullptr
            ? services.itemSettingsAggregate->GetItemSettings("experience1").GetOrElse(nullptr)
            : nullptr;
    if (experience == nullptr) {
        Tarnwick::TWDebug::LogError(
            "The item catalogue has no \"experience1\"; no experience for this merge.");
        return;
    }
    AddItem(cell, *experience, b.WorldPosition(), false, false, BubbleReason::Undefined, false);
}

}  // namespace Tarnwick::Quillmoor::Board
