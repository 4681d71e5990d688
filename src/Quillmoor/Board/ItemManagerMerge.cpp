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

}  // namespace

// Both the hint search and MergeItems ask here, so a glowing pair passes the same test as a
// dropped one.
bool ItemManager::AreItemsMergable(const Item* one, const Item* two) const {
    return mergeRules_.AreItemsMergable(one, two);
}

bool ItemManager::IsValidWildcardMerge(const ItemData& targetItem, const ItemData& wildCardItem,
                                       const Gameplay::Data::WildCardAttribute& attribute) const {
    return mergeRules_.IsValidWildcardMerge(targetItem, wildCardItem, attribute);
}

bool ItemManager::IsValidDuplicatorMerge(const ItemData& targetItem, const ItemData& duplicatorItem,
                                         const Gameplay::Data::DuplicatorAttribute& attribute) const {
    return mergeRules_.IsValidDuplicatorMerge(targetItem, duplicatorItem, attribute);
}

// Merges a into b: b receives the result and a is emptied. Returns false, before either cell is
// written here, when the rules refuse the pair or give no outcome.
bool ItemManager::MergeItems(Item& a, Item& b) {
    if (!AreItemsMergable(&a, &b)) {
        return false;
    }
    // These shared pointers keep both old items alive after the cells let go of them; the random
    // spawn below still reads them.
    const std::shared_ptr<ItemData> source = a.ItemData();
    const std::shared_ptr<ItemData> target = b.ItemData();
    auto outcome = mergeRules_.Merge(source, target);
    if (!outcome) {
        return false;
    }
    const auto& result = outcome->result;
    const auto& output = outcome->output;
    const bool targetWasWebbed = target->itemDataVariables != nullptr && target->itemDataVariables->webbed;
    a.SpawningEnded();
    b.SpawningEnded();

    b.SetItemData(result);
    b.ResetVisuals();
    // a is emptied before the searches for an empty cell below, so its place can take a spawned
    // item.
    a.SetItemData(nullptr);
    a.ResetVisuals();
    a.ResetPosition();
    b.ResetPosition();

    // The duplicator's copy is placed before the experience item and so has first claim on the
    // nearest empty cell. With no empty cell the copy is dropped and the merge still stands.
    if (outcome->duplicatorMerge) {
        if (auto* copyCell = GetNearestEmpty(b, -1); copyCell != nullptr) {
            AddItem(copyCell, *output, b.WorldPosition());
        }
    }
    TrySpawnExperience(b, *output);
    TrySpawnRandomItem(b, *result, *source, *target);
    ItemAdded(&b, /*ignoreBoardChangeEvent=*/true, /*saveBoard=*/true);
    // Merging onto a webbed item opens the boxes around it; a merge onto an item without a web
    // reveals nothing.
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
    // Listeners run after both cells are settled. They shouldn't assume a is empty, because a
    // spawned item may already have taken it.
    ItemsMerged.Invoke(&a, &b);
    // The sound's second argument grows with the result: level 1 gives 0 and level 5 gives 4.
    PlaySound(SoundType::Merge, static_cast<float>(result->Level()) - 1.0F);
    ShowMergeEffects(b, outcome->shownSkip);
    if (services.gameplayEventSender != nullptr) {
        services.gameplayEventSender->SendItemMerge(b.ItemData(), MergeScreenPosition(b));
    }
    PlayHaptic(Haptics::HapticType::LightImpact);
    if (services.bubbleController) {
        services.bubbleController->HandleItemsMerged(*result);
    }
    return true;
}

// The skip is null for merges that shorten no timer, and then no text appears. SkipMinutes is
// turned into seconds for the formatter, so 15 minutes go in as 900.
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

// The centre is the mean of two opposite corners: (100, 200) and (180, 280) give (140, 240). A
// cell without a presenter or rectangle reports the middle of the screen instead.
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

// Adds an experience item beside b when the player is at least level 3 and the given item at least
// level 4. A level 4 item at player level 3 qualifies, a level 3 item doesn't. Collectable results
// give none, and neither does a board without an empty cell.
void ItemManager::TrySpawnExperience(Item& b, const ItemData& nextLevel) {
    if (b.IsEmpty() || b.ItemData()->Collectable) {
        return;
    }
    Item* cell = GetNearestEmpty(b, -1);
    // Without the aggregate the level is 0, which fails the test below, so no experience appears.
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
    AddItem(cell, *experience, b.WorldPosition());
}

}  // namespace Tarnwick::Quillmoor::Board
