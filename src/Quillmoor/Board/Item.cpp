/*
 * Runs one board cell: it draws the item held there, advances its timers, answers taps and drags,
 * and produces new items from it. UpdateData is the hub; it redraws the presenter, then advances
 * the timer that applies and may replace, refill or empty the cell on the way. A tap pays the
 * costs and calls SpawnItem, which picks an output, lowers the counters and fills a target cell.
 * Since such calls can swap or clear itemData_, several methods hold a local shared pointer and
 * compare it afterwards to see whether the item is still there. Update and LateUpdate move the
 * icon and choose the tile look per frame.
 */
#include "Quillmoor/Board/Item.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <utility>

#include "Common/Logging/TWDebug.h"
#include "Platform/Async/Forget.h"
#include "Platform/Core/AsciiCase.h"
#include "Platform/Core/DeviceClock.h"
#include "Platform/Core/IDeviceClock.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Time.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Sprite.h"
#include "Quillmoor/Advertisement/IAdvertisementAggregate.h"
#include "Quillmoor/Backpack/IBackpackController.h"
#include "Quillmoor/Board/BoardServices.h"
#include "Quillmoor/Board/BoardView.h"
#include "Quillmoor/Board/BoardsCollectionView.h"
#include "Quillmoor/Board/BubbleConfigOptionExtensions.h"
#include "Quillmoor/Board/Controls.h"
#include "Quillmoor/Board/IBoardResources.h"
#include "Quillmoor/Board/IBoardSwitchingController.h"
#include "Quillmoor/Board/IBubbleAnalyticsController.h"
#include "Quillmoor/Board/IBubbleController.h"
#include "Quillmoor/Board/IRandomBubbleSpawnAlgorithm.h"
#include "Quillmoor/Board/ItemDataVariables.h"
#include "Quillmoor/Board/ItemManager.h"
#include "Quillmoor/Board/MergeRules.h"
#include "Quillmoor/Conversation/IDialogue.h"
#include "Quillmoor/GameSave/IItemDiscoverySaveReadonly.h"
#include "Quillmoor/GameSave/IItemDiscoveryStateEntrySaveReadonly.h"
#include "Quillmoor/Gameplay/Data/BackpackAttribute.h"
#include "Quillmoor/Gameplay/Data/DecayAttribute.h"
#include "Quillmoor/Gameplay/Data/GridChanger.h"
#include "Quillmoor/Gameplay/Data/ItemData.h"
#include "Quillmoor/Gameplay/Data/RandomBubbleSpawnAttribute.h"
#include "Quillmoor/Gameplay/Data/UnlimitedEnergyAttribute.h"
#include "Quillmoor/Gameplay/GameplayEvents/IGameplayEventSender.h"
#include "Quillmoor/Gameplay/PromptTutorial/IForcedSpawn.h"
#include "Quillmoor/Gameplay/PromptTutorial/ITutorial.h"
#include "Quillmoor/Gameplay/PromptTutorial/ITutorialController.h"
#include "Quillmoor/Gameplay/Tasks/ITaskManager.h"
#include "Quillmoor/Items/IItemSettingsAggregate.h"
#include "Quillmoor/Items/IItemsController.h"
#include "Quillmoor/Items/ItemDiscoverySaveReadonlyExtensions.h"
#include "Quillmoor/Items/ItemPresenter.h"
#include "Quillmoor/Items/ItemSpriteCatalog.h"
#include "Quillmoor/Items/SelectorPresenter.h"
#include "Quillmoor/PlayerResources/UnlimitedEnergyEffectController.h"
#include "Quillmoor/Transaction/ITransactionController.h"
#include "Quillmoor/Transaction/ITransactionEventFactory.h"
#include "Quillmoor/UI/IInfoManager.h"
#include "Quillmoor/VisualEffects/IEffectSpawner.h"
#include "Quillmoor/VisualEffects/LinkedEffect.h"

#include <fmt/format.h>

namespace Tarnwick::Quillmoor::Board {

namespace {

using Gameplay::Data::SpawnableData;
using ResourceTypeEnum = SpawnableData::ResourceTypeEnum;

// Counted from the bubble's refillTime. The same number is the full scale of the bubble's clock,
// so changing it moves both the expiry and the fill.
constexpr int64_t kBubbleLifeSeconds = 60;
// An icon closer than this to its cell has arrived; the tile then shows the item's own look.
constexpr float kArrivedDistance = 0.05F;
// Neighbours, diagonal ones included, lie closer than this many cell pitches.
constexpr float kNeighbourReach = 1.8F;
// Canvas units below which an icon counts as resting on its cell.
constexpr float kSettledDistance = 0.01F;

Platform::DateTime UtcNow() {
    return Platform::DeviceClock::Get().UtcNow();
}

// Zero ticks mean "not set". Without this test an unset time would read as a moment far in the
// past, and a decay time would look long overdue.
bool IsDefined(const Platform::DateTime& time) {
    return time.Ticks() != 0;
}

// Whole seconds since `start`, truncated toward zero; an unset start counts as the longest time.
int64_t ElapsedSeconds(const Platform::DateTime& start) {
    // The maximum is about 68 years in seconds, so a timer with an unset start counts as run out:
    // a bubble without a refillTime expires at its next update. Keeping to the 32-bit maximum
    // leaves the 64-bit sums of the callers far from overflow.
    if (!IsDefined(start)) {
        return std::numeric_limits<int32_t>::max();
    }
    // A start 5.7 seconds ago gives 5. A start in the future gives a negative number, or 0 when it
    // is less than a second ahead, so callers must not assume a positive result.
    return static_cast<int64_t>(std::trunc((UtcNow() - start).TotalSeconds()));
}

// The item's picture by id; outside a game context (no catalog) the sprite named by the id.
Platform::Ui::SpritePtr ItemSprite(const std::string& id) {
    const auto catalog = Items::ItemSpriteCatalog::OfGameContext();
    return catalog != nullptr ? catalog->SpriteForView(id) : Platform::Ui::Sprite::Create(id);
}

}  // namespace

// May be null. Methods that need the manager return early or fall back; PayCollected instead
// relies on Collect having checked it.
ItemManager* Item::Manager() {
    return ItemManager::instance;
}

// Null empties the cell. A failed replacement belonged to the previous item, so the flag is
// cleared and the new item gets its own attempt. This only wipes the old visuals; callers follow
// it with UpdateData to draw the new state.
void Item::SetItemData(std::shared_ptr<Gameplay::Data::ItemData> value) {
    itemData_ = std::move(value);
    replacementMissing_ = false;
    ResetVisuals();
}

// The index is the cell's place among its parent's children, so reordering those children
// renumbers the cells. A cell without a parent reports -1.
int32_t Item::CellIndex() const {
    return GetTransform().Parent() != nullptr ? GetTransform().GetSiblingIndex() : -1;
}

namespace {

// The centre of an object in the pointer's space (canvas units, origin bottom left), where board input
// measures; objects without a rectangle use their transform.
Platform::Engine::Vector3 CanvasCentre(const Platform::Engine::Component& object) {
    if (const auto* rect = object.GetComponent<Platform::Ui::RectTransform>(); rect != nullptr) {
        // The midpoint of the world corners, with one transform instead of four.
        const auto centre = rect->GetRect().Center();
        return rect->TransformPoint(Platform::Engine::Vector3(centre.x, centre.y, 0));
    }
    return object.GetTransform().Position();
}

}  // namespace

// Dividing by WorldUnit gives the units in which drag positions, icon start positions and
// neighbour distances are kept. ToTransformSpace converts back.
Platform::Engine::Vector3 Item::WorldPosition() const {
    return CanvasCentre(*this) / Controls::WorldUnit;
}

// The reverse of WorldPosition, for placing icons. If the cell's centre is at x 130 and its
// transform at x 100, the cell's own world position becomes 130 + (100 - 130) = 100, exactly the
// transform's place.
Platform::Engine::Vector3 Item::ToTransformSpace(Platform::Engine::Vector3 world) const {
    // Canvas centre and transform position differ by the same offset for every object of the canvas.
    return world * Controls::WorldUnit + (GetTransform().Position() - CanvasCentre(*this));
}

Platform::Ui::Image* Item::TileImage() const {
    return GetComponent<Platform::Ui::Image>();
}

void Item::ApplyTile(bool variable) {
    ApplyLook(variable ? TileLook::Variable : TileLook::Normal);
}

void Item::ApplyLook(TileLook look) {
    auto* manager = Manager();
    auto* tile = TileImage();
    // The early return comes before the look is recorded, so a call made without a manager or tile
    // does not count as applied and a later one tries again.
    if (manager == nullptr || tile == nullptr || look == appliedLook_) {
        return;
    }
    appliedLook_ = look;
    Platform::Ui::Color colour;
    std::string sprite;
    switch (look) {
        case TileLook::Variable:
            colour = manager->GetTileVariableColor(*this);
            sprite = manager->GetTileVariableSprite(*this);
            break;
        case TileLook::Webbed:
            colour = manager->GetTileWebbedBackgroundColor(*this);
            sprite = manager->GetTileWebbedBackgroundSprite(*this);
            break;
        case TileLook::Boosted:
            colour = manager->GetTileSpawnerBoostColor(*this);
            sprite = manager->GetTileSpawnerBoostSprite(*this);
            break;
        default:
            colour = manager->GetTileNormalColor(*this);
            sprite = manager->GetTileNormalSprite(*this);
            break;
    }
    tile->SetColor(colour);
    // An empty sprite name keeps the sprite that is already shown; the colour changes in either
    // case.
    if (!sprite.empty()) {
        tile->SetSprite(Platform::Ui::Sprite::Create(sprite));
    }
}

void Item::ResetVisuals() {
    if (Presenter != nullptr) {
        Presenter->SetActionTextActive(false);
        Presenter->SetBubbleActive(false);
        Presenter->SetLockActive(false);
        Presenter->SetReadyForTask(false);
        Presenter->SetTimeIconActive(false);
        Presenter->ToggleBackpackBackground(false);
        Presenter->HideSpawnerAmount();
    }
    if (auto* tile = TileImage()) {
        tile->SetColor(Platform::Ui::Color::White());
        // The colour was just changed behind ApplyLook's back. Forgetting the look makes the next
        // ApplyLook repaint the tile even when it asks for the same look as before.
        appliedLook_ = TileLook::None;
    }
}

// An item that is alone in its chain is at its top level from the start, so the badge would say
// nothing there; backpacks and grid changers are left out as well.
bool Item::ShouldDisplayMaxLevelIcon() const {
    auto* manager = Manager();
    if (!itemData_ || manager == nullptr) {
        return false;
    }
    return manager->IsMaxLevelItem(*itemData_) &&
           !MergeRules::ContainsAttribute<Gameplay::Data::BackpackAttribute>(itemData_.get()) &&
           !MergeRules::ContainsAttribute<Gameplay::Data::GridChanger>(itemData_.get()) &&
           manager->HasMultipleItemsInChain(itemData_->Type());
}

// Swaps the item for a fresh copy of a catalogue entry. There is no return value: a caller keeps
// the old pointer and compares it with itemData_, and an unchanged pointer means that the
// replacement failed.
void Item::ReplaceWith(const std::string& assetName) {
    if (replacementMissing_) {
        return;  // the catalogue does not change while the board lives
    }
    auto* manager = Manager();
    const auto& settings = manager != nullptr ? manager->Services().itemSettingsAggregate : nullptr;
    std::shared_ptr<const Gameplay::Data::ItemData> source;
    std::string reason = "no catalogue";
    if (settings) {
        // The lookup can throw for an unknown name. Turning that into text for the log lets the
        // caller's update go on with the old item.
        try {
            source = settings->GetItemSettingsByAssetName(assetName);
        } catch (const std::exception& exception) {
            reason = exception.what();
        }
    }
    if (!source) {
        // The cell keeps its item: better a stale item than a lost one. Said once per item.
        replacementMissing_ = true;
        TWDebug::LogError(fmt::format("No item '{0}' to replace '{1}' with: {2}", assetName,
                                      itemData_ ? itemData_->GetId() : std::string(), reason));
        return;
    }
    // The catalogue entry is const and shared, while the cell's item carries counters and
    // timestamps that change. Working on a copy keeps one cell's state out of the others.
    auto copy = std::make_shared<Gameplay::Data::ItemData>();
    copy->CopyData(source.get());
    copy->Init();
    SetItemData(std::move(copy));
    UpdateData(false);
    // The selection points at the cell, which has stayed the same while its item changed, so
    // selecting it again brings the display of the selection up to date.
    if (manager->selected == this) {
        manager->SelectItem(this);
    }
}

// True marks the light periodic pass, which keeps the icons and lets an AutoSpawner produce; false
// rebuilds the icons. After drawing, the states are tried in order and the first that applies ends
// the call: overdue decay, bubble, collectable, unopened chest, ready to spawn, then opening or
// recharging. A generator inside a bubble therefore neither recharges nor spawns from here.
void Item::UpdateData(bool oncePerSecondUpdate) {
    auto* manager = Manager();
    const bool max = ShouldDisplayMaxLevelIcon();
    if (Presenter != nullptr) {
        if (itemData_) {
            Presenter->UpdateVisualization(*itemData_, max);
        }
        Presenter->SetMaxLevelIconActive(max);
    }
    const bool stairs =
        itemData_ && MergeRules::ContainsAttribute<Gameplay::Data::GridChanger>(itemData_.get());
    if (auto* tile = TileImage()) {
        tile->SetEnabled(!stairs);
    }
    if (Presenter != nullptr) {
        // The stairs show their big picture (with the lock badge while locked), never the small icons.
        Presenter->SetIconsActive(!stairs);
        if (!oncePerSecondUpdate) {
            Presenter->ClearIcons();
        }
    }
    const int32_t index = CellIndex();
    // Odd cells get the variable look and even ones the normal look: 7 is variable, 8 is normal.
    // The test is against 0 because -1 % 2 is -1 in C++, so a cell without a parent also counts as
    // odd.
    ApplyTile(index % 2 != 0);
    if (Presenter != nullptr) {
        // Cleared before the timers are looked at. A branch below sets the clock again if its
        // timer applies, so an item without a running timer is left with none.
        Presenter->ResetClockVisuals();
        const auto* tasks = Manager() != nullptr ? Manager()->Services().taskManager.get() : nullptr;
        const bool wanted = itemData_ && tasks != nullptr && tasks->IsItemUsedInTask(*itemData_);
        Presenter->SetReadyForTask(wanted);
        Presenter->SetReadyForTaskSideSpritesActive(wanted);
    }
    if (!itemData_) {
        return;
    }
    // This share keeps the item and its `record` alive when ReplaceWith or SpawnItem drops it from
    // the cell, and it is what itemData_ is compared with afterwards.
    auto data = itemData_;
    if (!data->itemDataVariables) {
        data->Init();
    }
    auto& record = *data->itemDataVariables;
    if (!oncePerSecondUpdate && Presenter != nullptr) {
        if (auto* info = MainScreen(); info != nullptr && Presenter->GetIconParent() != nullptr) {
            info->SpawnItemIcons(*Presenter->GetIconParent(), *data, this);
        }
        Presenter->SetActionText({});
        Presenter->SetTimeIconActive(false);
        Presenter->SetBigIcon(stairs ? ItemSprite(data->GetId()) : nullptr);
        const bool backpack = MergeRules::ContainsAttribute<Gameplay::Data::BackpackAttribute>(data.get());
        const auto* controls = Controls::instance;
        // The dragged cell is excluded because StartDragging has switched its background off; a
        // refresh during the drag would otherwise bring it back.
        Presenter->ToggleBackpackBackground(backpack && !record.boxed &&
                                            !(controls != nullptr && controls->dragged == this));
    }
    if (Presenter != nullptr) {
        Presenter->SetBubbleActive(record.bubble);
        Presenter->SetLockActive(record.webbed && !locked);
        if (record.spawnerBoosted) {
            Presenter->ShowSpawningAmount(record.itemsRemaining);
        } else {
            Presenter->HideSpawnerAmount();
        }
    }

    if (const auto decay = MergeRules::GetAttribute<Gameplay::Data::DecayAttribute>(data.get())) {
        if (Presenter != nullptr && decay->DecayTimeInSeconds > 0) {
            const double left = (record.decayTime - UtcNow()).TotalSeconds();
            Presenter->SetRedClockFill();
            // The fill grows as the time runs out: with a decay time of 60 seconds and 15 left it
            // is 1 - 15 / 60 = 0.75. The check for a positive decay time above keeps the division
            // valid.
            Presenter->SetClockFor(static_cast<float>(1.0 - left / decay->DecayTimeInSeconds));
        }
        // The IsDefined test matters, because an unset decay time lies before the present and
        // would make the item decay at once.
        if (IsDefined(record.decayTime) && record.decayTime < UtcNow()) {
            ReplaceWith(decay->ResultItemId);
            if (itemData_ == data) {
                return;  // no result to become: logged, item kept
            }
            manager != nullptr ? manager->BoardChangedInAnyWay() : void();
            // Takes the result through the same update, so its own state is drawn and checked too.
            // The return after it is needed because `record` still refers to the item that has
            // just decayed.
            UpdateData(oncePerSecondUpdate);
            return;
        }
    }

    if (record.bubble) {
        // The bubble being paid for with an ad must not turn into its reward while the ad plays.
        if (manager != nullptr && manager->Services().advertisementAggregate &&
            manager->Services().advertisementAggregate->IsAdPlaying(ItemManager::BubbleAdPlacement)) {
            return;
        }
        // For a bubble, refillTime is the start of its life and not of a recharge. After 45 of the
        // 60 seconds the clock stands at 0.75.
        const auto elapsed = ElapsedSeconds(record.refillTime);
        if (Presenter != nullptr) {
            Presenter->SetRedClockFill();
            Presenter->SetClockFor(static_cast<float>(elapsed) / kBubbleLifeSeconds);
        }
        // A reward missing from the catalogue keeps the item (said once); it does not expire again.
        if (elapsed >= kBubbleLifeSeconds && !replacementMissing_ && manager != nullptr) {
            const auto& services = manager->Services();
            // Sent before the swap, and so also when the reward turns out to be missing. In that
            // case replacementMissing_ keeps later updates from reporting the same expiry again.
            if (services.bubbleAnalyticsController) {
                services.bubbleAnalyticsController->SendBubbleExpired(*data);
            }
            using Extensions = BubbleConfigOptionExtensions;
            ReplaceWith(Extensions::GetBubbleDecayRewardItemId(
                services.bubbleConfig ? Extensions::ConfigOption(services.bubbleConfig)
                                      : Extensions::ConfigOption()));
            // The pointer changes only when the swap worked, so a failed lookup is not announced
            // as a board change.
            if (itemData_ != data) {
                manager->BoardChangedInAnyWay();
            }
        }
        return;
    }
    if (data->Collectable) {
        return;
    }
    // No clock runs for an unopened chest. It waits until StartOpening stamps its opening time.
    if (data->UnOpenedChest()) {
        if (Presenter != nullptr) {
            Presenter->SetActionTerm("General/Open");
            Presenter->SetActionTextActive(true);
        }
        return;
    }
    if (data->ReadyToSpawn()) {
        if (Presenter != nullptr && Presenter->IsTimeIconActive()) {
            Presenter->SetTimeIconActive(false);
        }
        if (data->IsChest() && chestWasOpening_) {
            // Just finished opening: the contents are set and the chest becomes active.
            chestWasOpening_ = false;
            StartSpawning();
        }
        if (Presenter != nullptr) {
            Presenter->SetActionTextActive(true);
        }
        // Refills a partly used spawner piece by piece. The zero test guards the division in the
        // next step, and a full spawner is skipped so that its timer is left alone.
        if (record.itemsRemaining < data->ItemCount() && data->IsSpawner() && !data->Consumable &&
            data->RechargeSingleTime != 0) {
            const int64_t n = ElapsedSeconds(record.refillSingleTime) / data->RechargeSingleTime;
            if (n >= 1) {
                // The timer restarts from now, also for a boosted spawner, which gains nothing
                // from it. With a single time of 30 seconds, 95 seconds passed and 2 of 10 items
                // left, n is 3 and the stock becomes 5. An unset start gives a huge n, which the
                // clamp cuts to a full stock.
                record.refillSingleTime = UtcNow();
                if (!record.spawnerBoosted) {
                    record.itemsRemaining = static_cast<int32_t>(std::clamp<int64_t>(
                        static_cast<int64_t>(record.itemsRemaining) + n, 0, data->ItemCount()));
                }
            }
        }
        if (record.itemsRemaining <= 0 && record.itemsRemainingConsume >= 0) {
            // Taking the last consumable item empties this cell, after which itemData_ differs
            // from `data` and the loop must stop. `record` can still be read because `data` holds
            // it.
            for (int32_t i = 0; itemData_ == data && i < record.itemsRemainingConsume; ++i) {
                if (!SpawnItem()) {
                    break;
                }
            }
        }
        // Limited to the periodic pass, so that a tap or redraw does not produce an extra item.
        // The neighbour check is needed because SpawnItem itself accepts the nearest empty cell at
        // whatever distance.
        if (itemData_ == data && data->AutoSpawner && record.itemsRemaining >= 1 && oncePerSecondUpdate &&
            CheckIfEmptyTilesNear()) {
            SpawnItem();
        }
        return;
    }
    SpawningEnded();
    if (data->Opening()) {
        chestWasOpening_ = true;
        const int64_t remaining = data->OpeningTime - ElapsedSeconds(record.opened);
        if (Presenter != nullptr && data->OpeningTime > 0) {
            // This clock runs down, unlike those for decay and bubbles: a 60 second opening with
            // 15 seconds passed shows 45 / 60 = 0.75. The maximum with 0 stops an overdue opening
            // from giving a negative fill.
            Presenter->SetClockFor(static_cast<float>(std::max<int64_t>(remaining, 0)) / data->OpeningTime);
        }
        if (remaining <= 0 && record.itemsRemaining <= 0) {
            itemData_ = nullptr;
            SetItemData(nullptr);
            UpdateData(false);
        }
    } else if (data->IsSpawner() && data->Empty()) {
        const int64_t remaining = data->RechargeTime() - ElapsedSeconds(record.refillTime);
        if (Presenter != nullptr && data->RechargeTime() > 0) {
            Presenter->SetClockFor(static_cast<float>(
                (static_cast<double>(std::max<int64_t>(remaining, 0)) - 1.1) / data->RechargeTime()));
        }
        // StartSpawning refills the stock to ItemCount. A spawner that is empty with no refillTime
        // gets here on its first update, since its elapsed time is then the maximum.
        if (remaining <= 0) {
            StartSpawning();
        }
    }
}

// The order of the tests gives the tap its meaning. A backpack opens without being selected, a
// selected unopened chest starts to open, and another cell is selected first. When that cell is
// ready to spawn, the same tap continues and pays for an output.
void Item::Tapped() {
    auto* manager = Manager();
    if (touchingLock || !itemData_ || manager == nullptr) {
        return;
    }
    const auto data = itemData_;
    const auto& services = manager->Services();
    if (MergeRules::ContainsAttribute<Gameplay::Data::BackpackAttribute>(data.get())) {
        if (services.backpackController) {
            Platform::Async::Forget(
                services.backpackController->OpenBackpack(GetCancellationTokenOnDestroy()));
        }
        return;
    }
    if (manager->selected == this && data->UnOpenedChest()) {
        // Through the board, so the info bar shows the opening chest's skip at once.
        manager->OpenSelectedItem();
        return;
    }
    if (manager->selected != this) {
        manager->SelectItem(this);
        // An item that is not ready ends the tap here, so a collectable in that state needs a
        // second tap to be collected. An opened chest with nothing left is removed by the tap that
        // selects it.
        if (!data->ReadyToSpawn()) {
            if (data->IsChest() && data->Opened() && data->Empty()) {
                DestroySelf();
                UpdateData(false);
            }
            return;
        }
    }
    if (data->Collectable) {
        Collect();
        manager->PlayHaptic(Haptics::HapticType::MediumImpact);
        return;
    }
    // An AutoSpawner produces from the periodic update, so a tap neither charges for it nor
    // hurries it.
    if (!data->ReadyToSpawn() || data->AutoSpawner) {
        return;
    }
    const auto& resources = services.resources;
    if (!resources) {
        TWDebug::LogWarning("The board has no resources to spend; the tap does nothing.");
        return;
    }
    // Noted before paying, so that a refund matches the terms of the payment: a tap made under
    // unlimited energy gives no energy back.
    const bool energySpent = data->EnergyCost != 0 && !resources->IsUnlimitedEnergyActive();
    if (data->EnergyCost != 0 && !resources->AddEnergy(-data->EnergyCost, "boardaction")) {
        return;
    }
    // Energy is taken first, so a failure there needs no refund, while a failure here has to
    // return the energy already paid.
    if (data->SoftCurrencyCost != 0 && !resources->AddMoney(-data->SoftCurrencyCost, {})) {
        Refund(energySpent, false);
        return;
    }
    if (SpawnItem()) {
        UpdateData(false);
    } else {
        // SpawnItem returns false before it lowers a counter, so the item is still in the cell and
        // Refund can read both costs from it.
        Refund(energySpent, data->SoftCurrencyCost != 0);
    }
}

void Item::Refund(bool energySpent, bool coinsSpent) {
    auto* manager = Manager();
    if (manager == nullptr || !manager->Services().resources || !itemData_) {
        return;
    }
    const auto& resources = manager->Services().resources;
    if (energySpent) {
        resources->AddEnergy(itemData_->EnergyCost, "boardaction");
    }
    if (coinsSpent) {
        resources->AddMoney(itemData_->SoftCurrencyCost, {});
    }
}

// The refresh comes first because it may let a timer run out and empty the cell; the item is
// tested afterwards, and a selection of nothing is dropped.
void Item::Clicked() {
    UpdateData(false);
    if (!itemData_) {
        if (auto* manager = Manager()) {
            manager->Deselect();
        }
    }
}

// Starts the payment, then empties the cell, then tells the manager. In this order the payment has
// its own hold on the item, and listeners to the board change find the cell already empty.
void Item::Collect() {
    auto* manager = Manager();
    if (!itemData_ || manager == nullptr) {
        return;
    }
    const auto data = itemData_;
    // A collectable still inside its bubble gives nothing and stays where it is.
    if (data->itemDataVariables && data->itemDataVariables->bubble) {
        return;
    }
    if (auto* tutorial = Tutorial()) {
        tutorial->CollectibleCollected();
    }
    // Without an explicit resource id the type in lower case is used, so type "Gems" pays into
    // "gems".
    const std::string resourceId = !data->CollectableResourceIdentifier.empty()
                                       ? data->CollectableResourceIdentifier
                                       : Platform::ToLowerAscii(data->Type());
    Platform::Async::Forget(PayCollected(resourceId, data->ItemCount(), data));
    if (const auto unlimited = MergeRules::GetAttribute<Gameplay::Data::UnlimitedEnergyAttribute>(data.get());
        unlimited && manager->Services().unlimitedEnergyEffectController) {
        manager->Services().unlimitedEnergyEffectController->StartOrContinueEffect(
            unlimited->SecondsOfUnlimitedEnergy);
    }
    SetItemData(nullptr);
    UpdateData(false);
    manager->BoardChangedInAnyWay();
    manager->Deselect();
    ShowCollectionPrompt(*data);
}

void Item::ShowCollectionPrompt(const Gameplay::Data::ItemData& collected) {
    const auto* manager = Manager();
    const auto tutorial = manager != nullptr ? manager->Services().tutorialController : nullptr;
    const auto dialogue = manager != nullptr ? manager->Services().dialogue : nullptr;
    if (collected.Level() != 1 || !tutorial || !dialogue || dialogue->ShowsInstruction() ||
        !tutorial->ShouldShowCollectionTutorial()) {
        return;
    }
    // The token ties the dialogue task to this cell, so it is cancelled when the cell is
    // destroyed.
    Platform::Async::Forget(
        dialogue->SetTutorialDialogue(tutorial->GetDialogueTextId(), GetCancellationTokenOnDestroy(), false));
}

// The id and the item are taken by value because the coroutine can outlive Collect, which clears
// the cell right after starting it. References to Collect's locals would dangle once it is
// suspended.
Platform::Async::Task<> Item::PayCollected(std::string resourceId, int32_t amount,
                                           std::shared_ptr<const Gameplay::Data::ItemData> data) {
    auto* manager = Manager();
    const auto& services = manager->Services();
    if (!services.resources) {
        co_return;
    }
    // Coins and gems picked up from the board are reported as currency gains; the other resources are not.
    std::shared_ptr<const Transaction::ITransactionEvent> transaction;
    const auto& type = data->Type();
    if ((type == "Gems" || type == "Gold" || type == "Money") && services.transactionEventFactory) {
        transaction = services.transactionEventFactory->CreateGainResourceFromBoardTransaction(*data);
    }
    // A copy and not a reference into the manager. After the co_await the cell and the manager may
    // be gone, so the code there touches nothing but locals.
    const auto controller = services.transactionController;
    // The cell may be emptied or gone before the gain lands; only the game context's end stops the report.
    const auto token = manager->GetCancellationTokenOnDestroy();
    // The gain flies from this cell to the header.
    co_await services.resources->AddResources(resourceId, amount, "collect", WorldPosition(), data->GetId());
    if (transaction && controller && !token.IsCancellationRequested()) {
        controller->ConfirmTransaction(transaction);
    }
}

// Keeps a plain pointer and does not own the object, so the caller has to remove it before
// destroying it. With several entries the one added last is used.
void Item::AddForcedSpawn(const Gameplay::PromptTutorial::IForcedSpawn& forced) {
    forcedSpawns_.push_back(&forced);
}

// Erases every entry for this object, so one call undoes repeated additions; an object that was
// not added changes nothing.
void Item::RemoveForcedSpawn(const Gameplay::PromptTutorial::IForcedSpawn& forced) {
    std::erase(forcedSpawns_, &forced);
}

// Sources are asked by priority: the latest forced spawn, the tutorial's, the regular stock, then
// the consumable stock. Nothing is counted down here; SpawnItem does that once it can deliver the
// output. The item's record must exist when the stocks are read, which SpawnItem ensures by
// calling Init first.
Tarnwick::Common::Option<SpawnableData> Item::GetSpawnableRandomly() const {
    auto* manager = Manager();
    if (!itemData_ || manager == nullptr) {
        return {};
    }
    const auto& data = *itemData_;
    if (!forcedSpawns_.empty()) {
        return SpawnableData(forcedSpawns_.back()->ItemID(), 1, ResourceTypeEnum::Item, 1.0F);
    }
    // The tutorial's scripted outputs come only from generators without one of their own.
    if (auto* tutorial = Tutorial()) {
        for (const auto& forced : tutorial->GetForceSpawn(*this)) {
            if (forced) {
                return SpawnableData(forced->GetId(), 1, ResourceTypeEnum::Item, 1.0F);
            }
        }
    }
    const auto& record = *data.itemDataVariables;
    if (record.itemsRemaining > 0) {
        const auto& aggregate = manager->Services().itemAggregate;
        auto [outputs, ordered] = aggregate ? aggregate->GetRandomSpawnables(data.GetId())
                                            : manager->GetRandomSpawnables(data.GetId());
        if (outputs.empty()) {
            return {};
        }
        // An ordered list is walked by the falling stock, from its end to its start: three outputs
        // with 3, 2 and 1 items left give indexes 2, 1 and 0. With a larger stock the last output
        // repeats until the count comes down to the list's length.
        if (ordered) {
            return outputs[static_cast<std::size_t>(
                PositionPick(record.itemsRemaining, static_cast<int32_t>(outputs.size())))];
        }
        std::vector<float> weights;
        weights.reserve(outputs.size());
        for (const auto& output : outputs) {
            weights.push_back(output.Rate());
        }
        // Rates are relative weights and need not add up to 1; their sum is handed over as the
        // range of the draw. `weights` follows the order of `outputs`, so the picked index fits
        // both.
        const float sum = std::accumulate(weights.begin(), weights.end(), 0.0F);
        return outputs[static_cast<std::size_t>(WeightedPick(weights, manager->RandomValue(sum)))];
    }
    if (data.ItemsCountConsume < 1) {
        return {};
    }
    const auto& ids = data.GetSpawnablesConsume();
    if (ids.empty()) {
        return {};
    }
    const auto& weights = data.GetRatesConsume();
    int32_t pick = 0;
    if (weights.empty()) {
        pick = PositionPick(record.itemsRemainingConsume, static_cast<int32_t>(ids.size()));
    } else {
        const float sum = std::accumulate(weights.begin(), weights.end(), 0.0F);
        // The ids and their rates are separate lists that may differ in length. With 3 ids and 5
        // rates a pick of 4 is cut to 2, which keeps the access below in range.
        pick =
            std::min(WeightedPick(weights, manager->RandomValue(sum)), static_cast<int32_t>(ids.size()) - 1);
    }
    return SpawnableData(ids[static_cast<std::size_t>(pick)], 1, ResourceTypeEnum::Item, 1.0F);
}

// False when no algorithm is installed as well as when it finds nothing; SpawnItem then keeps the
// ordinary output and makes no bubble.
bool Item::TryGetRandomBubbleSpawn(const Gameplay::Data::RandomBubbleSpawnAttribute& attribute,
                                   std::string& itemId) const {
    const auto* manager = Manager();
    const auto& algorithm = manager != nullptr ? manager->Services().randomBubbleSpawnAlgorithm : nullptr;
    return algorithm && algorithm->TryGetItemToCreate(attribute, itemId);
}

Gameplay::PromptTutorial::ITutorial* Item::Tutorial() {
    const auto* manager = Manager();
    return manager != nullptr ? manager->Services().tutorial.get() : nullptr;
}

UI::IInfoManager* Item::MainScreen() {
    const auto* manager = Manager();
    return manager != nullptr ? manager->Services().infoManager.get() : nullptr;
}

bool Item::TutorialRunning() {
    const auto* tutorial = Tutorial();
    return tutorial != nullptr && tutorial->IsRunning();
}

int32_t Item::FocusedBoard() {
    return Controls::instance != nullptr ? Controls::instance->CurrentlyFocusedGridIndex : 0;
}

// Walks the weights and returns the one in whose share r falls. For weights 3 and 1, r = 2.5 gives
// index 0, while r = 3.5 leaves 0.5 after the first and gives index 1. An empty list gives -1,
// which a caller must not use as an index.
int32_t Item::WeightedPick(const std::vector<float>& weights, float r) {
    if (weights.empty()) {
        return -1;
    }
    for (std::size_t i = 0; i < weights.size(); ++i) {
        r -= weights[i];
        if (r <= 0) {
            return static_cast<int32_t>(i);
        }
    }
    // Rounding in the float sum can leave r slightly above 0 after the last weight; the last entry
    // then takes the draw.
    return static_cast<int32_t>(weights.size()) - 1;
}

// Maps a stock count to a list index. A count of 0 or less is answered before the clamp, whose
// bounds would otherwise be reversed, and a stock of 0 with a filled list gives index 0.
int32_t Item::PositionPick(int32_t remaining, int32_t count) {
    if (count <= 0) {
        return -1;
    }
    return std::clamp(remaining - 1, 0, count - 1);
}

// Produces one output and returns true if something was given. Room, stock, output and definition
// are checked before a counter changes, so a false result leaves the stock untouched and the
// caller can refund. An output that is a resource also needs an empty cell to be found, although
// it places nothing there.
bool Item::SpawnItem() {
    auto* manager = Manager();
    if (!itemData_ || manager == nullptr) {
        return false;
    }
    const auto data = itemData_;
    if (!data->itemDataVariables) {
        data->Init();
    }
    const auto record = data->itemDataVariables;
    // The last consumable output takes the generator's own cell, so it needs no free cell
    // elsewhere.
    Item* target = data->OnLastConsume() ? this : manager->GetNearestEmpty(*this, -1);
    if (target == nullptr) {
        return false;
    }
    if (record->itemsRemaining <= 0 && record->itemsRemainingConsume <= 0) {
        return false;
    }
    const auto& services = manager->Services();
    const auto bubbleAttribute = data->RandomBubbleSpawnAttribute();
    bool bubble = false;
    if (bubbleAttribute.HasValue() && !TutorialRunning() && services.bubbleController &&
        services.bubbleController->CanSpawnBubbleFromCreators(FocusedBoard())) {
        const auto& rates = data->GetRates();
        const float normal = std::accumulate(rates.begin(), rates.end(), 0.0F);
        const auto& weights = bubbleAttribute.GetOrElse({}).Weights;
        const float bubbled = std::accumulate(weights.begin(), weights.end(), 0.0F);
        // Decides whether this spawn is a bubble, not what is in it. The item's rates and the
        // bubble weights compete as two shares: sums of 9 and 1 give the bubble the last tenth of
        // the range. While a tutorial runs, the draw is skipped and its outputs stay predictable.
        bubble = WeightedPick({normal, bubbled}, manager->RandomValue(normal + bubbled)) == 1;
    }
    manager->PlayHaptic(Haptics::HapticType::Selection);
    // Picked even when a bubble was drawn, because the bubble algorithm may find nothing and this
    // output is then used in its place.
    auto output = GetSpawnableRandomly();
    if (bubble) {
        std::string bubbleItem;
        bubble = TryGetRandomBubbleSpawn(bubbleAttribute.GetOrElse({}), bubbleItem);
        if (bubble) {
            output = SpawnableData(bubbleItem, 1, ResourceTypeEnum::Item, 1.0F);
        }
    }
    if (!output.HasValue()) {
        return false;  // a generator with nothing to give spawns nothing
    }
    const auto spawnable = output.GetOrElse(SpawnableData());
    if (spawnable.ResourceType() == ResourceTypeEnum::Res) {
        if (services.resources) {
            Platform::Async::Forget(services.resources->AddResources(
                spawnable.Identifier(), spawnable.Amount(), "collect", WorldPosition(),
                itemData_ ? itemData_->GetId() : std::string()));
        }
        // Comes after the payment, because it can empty the cell and the payment reports the
        // item's id.
        DecreaseRemainingItemCounter();
    } else if (spawnable.ResourceType() == ResourceTypeEnum::Item) {
        std::shared_ptr<const Gameplay::Data::ItemData> definition;
        if (services.itemSettingsAggregate) {
            definition =
                services.itemSettingsAggregate->GetItemSettings(spawnable.Identifier()).GetOrElse(nullptr);
        }
        if (!definition) {
            TWDebug::LogError(
                fmt::format("Generator '{0}' names no item '{1}'.", data->GetId(), spawnable.Identifier()));
            return false;
        }
        // A boosted spawner gives the merge result of its output, or the output itself if it has
        // none. The flag has to be read before the counter is lowered, since taking the last item
        // clears it.
        if (record->spawnerBoosted && services.itemsController) {
            definition =
                services.itemsController->GetMergeOutputOrDefault(definition->GetId()).GetOrElse(definition);
        }
        const bool webbed = data->SpawnWebbed;
        const auto from = WorldPosition();
        if (services.bubbleController) {
            services.bubbleController->HandleItemCreated(*data);
        }
        // Has to come before AddItem. When the target is this very cell, lowering the counter
        // empties it; in the reverse order the new item would be wiped out.
        DecreaseRemainingItemCounter();
        manager->AddItem(target, *definition, from, webbed, bubble,
                         bubble ? BubbleReason::CreatorRandomBubble : BubbleReason::Undefined, false);
        if (bubble && services.bubbleController) {
            services.bubbleController->HandleBubbleCreated(BubbleReason::CreatorRandomBubble);
        }
        InformLinkedEffectsForSpawn();
        if (Presenter != nullptr) {
            Presenter->Bump();
        }
        target->UpdateData(false);
        if (auto* tutorial = Tutorial()) {
            tutorial->SpawnerSpawned(*target);
        }
        manager->PlaySound(Gameplay::SoundDefinitions::SoundType::ItemSpawn);
    }
    // Sent for resource outputs as well, so a listener may receive a target in which nothing was
    // placed.
    manager->ItemSpawned.Invoke(this, target);
    return true;
}

void Item::SpawnSpawnables() {
    if (!itemData_) {
        return;
    }
    // Read once before the loop, since SpawnItem may empty the cell and leave no item to ask for
    // its count.
    const int32_t count = itemData_->ItemCount();
    for (int32_t i = 0; i < count; ++i) {
        SpawnItem();
    }
}

// The regular stock is used up first, and the consumable stock is touched only once that is below
// 1. When the consumable stock ends, the item goes with it. `record` lies inside the item, so it
// is not used after DestroySelf.
void Item::DecreaseRemainingItemCounter() {
    if (!itemData_ || !itemData_->itemDataVariables) {
        return;
    }
    auto& record = *itemData_->itemDataVariables;
    if (record.itemsRemaining < 1) {
        record.itemsRemainingConsume -= 1;
        if (record.itemsRemainingConsume > 0) {
            return;
        }
        DestroySelf();
        return;
    }
    // Starts the single-item recharge from this moment. With an older timestamp the time before
    // this spawn would turn into items at the next update.
    if (itemData_->MintCondition()) {
        record.refillSingleTime = UtcNow();
    }
    record.itemsRemaining -= 1;
    if (record.itemsRemaining > 0) {
        return;
    }
    if (itemData_->IsChest()) {
        // A chest disappears with its last item, while a spawner stays, loses its boost and starts
        // the full recharge that UpdateData measures from refillTime.
        DestroySelf();
    } else {
        record.spawnerBoosted = false;
        record.refillTime = UtcNow();
    }
    SpawningEnded();
}

bool Item::CheckIfEmptyTilesNear() const {
    auto* manager = Manager();
    if (manager == nullptr) {
        return false;
    }
    const auto* first = manager->GetItemWithIndex(0);
    const auto* second = manager->GetItemWithIndex(1);
    if (first == nullptr || second == nullptr) {
        return false;
    }
    // The pitch is measured between the first two cells, so the test holds at whatever scale the
    // board is drawn. With a pitch of 2 the limit is 3.6: a diagonal neighbour at about 2.83
    // passes, a cell two steps away at 4 does not.
    const float spacing =
        Platform::Engine::Vector3::Distance(second->WorldPosition(), first->WorldPosition());
    const auto* nearest = manager->GetNearestEmpty(*this, -1);
    return nearest != nullptr && Platform::Engine::Vector3::Distance(
                                     nearest->WorldPosition(), WorldPosition()) < kNeighbourReach * spacing;
}

// Stamps the start from which UpdateData measures the opening, then refreshes at once so that the
// new state is drawn without waiting for the next periodic pass.
void Item::StartOpening() {
    if (!itemData_ || !itemData_->itemDataVariables) {
        return;
    }
    itemData_->itemDataVariables->opened = UtcNow();
    UpdateData(false);
}

// Gives the item a full stock whatever was left before. The refill time goes back to unset and
// stays so until DecreaseRemainingItemCounter stamps it when a spawner runs dry.
void Item::StartSpawning() {
    if (!itemData_) {
        return;
    }
    if (!itemData_->itemDataVariables) {
        itemData_->Init();
    }
    itemData_->itemDataVariables->itemsRemaining = itemData_->ItemCount();
    itemData_->itemDataVariables->refillTime = Platform::DateTime();
    OnActivate();
}

// A locked cell is left unfilled even when its item is ready.
void Item::OnItemSpawn() {
    if (itemData_ && itemData_->ReadyToSpawn() && !locked) {
        StartSpawning();
    }
}

// The tap hint appears only for a ready item whose discovery entry for its type and level is still
// new; an AutoSpawner needs no tap and gets none. The gameplay event at the end goes out in either
// case.
void Item::OnActivate() {
    auto* manager = Manager();
    if (!itemData_ || manager == nullptr) {
        return;
    }
    const auto data = itemData_;
    if (data->ReadyToSpawn() && !data->AutoSpawner) {
        const auto discovery = manager->DiscoverySave();
        const auto entry = discovery
                               ? Items::ItemDiscoverySaveReadonlyExtensions::GetEntryForTypeAndLevel(
                                     *discovery, data->Type(), data->Level())
                               : Tarnwick::Common::Option<
                                     std::shared_ptr<const Items::IItemDiscoveryStateEntrySaveReadonly>>();
        if (entry.Exists([](const auto& value) { return value != nullptr && value->IsNew(); })) {
            ShowTapEffect();
            const auto* info = MainScreen();
            // Linked effects are hidden while another view covers the board; with no main screen
            // to ask, the board counts as visible.
            ToggleLinkedEffects(info == nullptr || info->OnGridView());
        }
    }
    if (const auto& sender = manager->Services().gameplayEventSender) {
        sender->SendItemBecomesActive(data);
    }
}

std::shared_ptr<VisualEffects::IEffectSpawner> Item::Effects() {
    const auto* manager = Manager();
    return manager != nullptr ? manager->Services().effects : nullptr;
}

void Item::ShowTapEffect() {
    // The old effect is ended first, since overwriting the handle would leave it running with
    // nothing here to end it.
    if (auto* current = tapEffect.Get()) {
        current->SpawningEnded();
    }
    if (const auto spawner = Effects()) {
        tapEffect = spawner->SpawnTapItemEffect(*this);
    }
}

void Item::ShakeIcon() {
    if (Presenter != nullptr) {
        Presenter->ShakeIcon();
    }
}

void Item::ToggleLinkedEffects(bool onoff) {
    for (auto& effect : linkedEffects) {
        if (auto* live = effect.Get()) {
            live->GetGameObject().SetActive(onoff);
        }
    }
}

// Marks the live effects and lets go of them; nothing is destroyed at this point. The marks must
// be set before the list is cleared, as the handles are lost with it.
void Item::ClearLinkedEffects() {
    for (auto& effect : linkedEffects) {
        if (auto* live = effect.Get()) {
            live->goingToDestroy = true;
        }
    }
    linkedEffects.clear();
}

void Item::SpawningEnded() {
    for (auto& effect : linkedEffects) {
        if (auto* live = effect.Get()) {
            live->SpawningEnded();
        }
    }
}

void Item::InformLinkedEffectsForSpawn() {
    for (auto& effect : linkedEffects) {
        if (auto* live = effect.Get()) {
            live->SpawnedSingleItem();
        }
    }
}

// Removes the item and keeps the cell, which can take a new item at once; SpawnItem relies on that
// for the last consumable output. The item is cleared first so that deselecting and redrawing both
// see an empty cell.
void Item::DestroySelf() {
    SetItemData(nullptr);
    if (auto* manager = Manager(); manager != nullptr && manager->selected == this) {
        manager->Deselect();
    }
    UpdateData(false);
    ResetVisuals();
}

void Item::StartDragging() {
    if (touchingLock || !itemData_) {
        return;
    }
    const bool stairs = MergeRules::ContainsAttribute<Gameplay::Data::GridChanger>(itemData_.get());
    const bool webbed = itemData_->itemDataVariables && itemData_->itemDataVariables->webbed;
    // Webbed items and grid changers cannot be moved. A drag on one becomes an attempt to unlock a
    // locked board switcher, or else a selection if the cell is not locked.
    if (webbed || stairs) {
        auto* manager = Manager();
        if (manager != nullptr && manager->boardSwitchingController &&
            manager->boardSwitchingController->IsItemLockedBoardSwitcher(*this)) {
            manager->boardSwitchingController->TryUnlockBoardSwitcher();
            return;
        }
        if (!locked && manager != nullptr) {
            manager->SelectItem(this);
        }
        return;
    }
    if (Presenter != nullptr) {
        Presenter->ToggleBackpackBackground(false);
    }
    if (auto* controls = Controls::instance) {
        controls->StartDragging(*this);
    }
    VisualsToFront();
    if (const auto spawner = Effects()) {
        spawner->SpawnTextHover(*this);
        spawner->SpawnHoverEffect(*this);
        spawner->SpawnArrowIndicator(*this);
    }
}

void Item::VisualsToFront() {
    if (Presenter == nullptr) {
        return;
    }
    // The icon's slot in the board's icon layer is what is drawn in order with the other icons.
    const auto* manager = Manager();
    const BoardView* view = manager != nullptr && manager->Boards != nullptr && GridIndex >= 0 &&
                                    GridIndex < static_cast<int32_t>(manager->Boards->Boards.size())
                                ? manager->Boards->Boards[static_cast<std::size_t>(GridIndex)]
                                : nullptr;
    auto* slot = &Presenter->GetTransform();
    if (view != nullptr && view->ItemsParent != nullptr) {
        // Climbs to the ancestor that is a direct child of ItemsParent. For presenter, frame,
        // slot, ItemsParent this stops at the slot; moving the presenter itself would only reorder
        // it inside its frame.
        while (slot->Parent() != nullptr && slot->Parent() != view->ItemsParent) {
            slot = slot->Parent();
        }
        // The climb reached the root without meeting ItemsParent, so the presenter itself is
        // moved, not the root of some other hierarchy.
        if (slot->Parent() == nullptr) {
            slot = &Presenter->GetTransform();
        }
    }
    slot->SetAsLastSibling();
}

void Item::Dragged(Platform::Engine::Vector3 pointerWorld) {
    // Holds the icon at the pointer. Update clamps a negative progress to 0, which is the start
    // position, so a frame that adds up to 0.1 does not yet pull the icon towards its cell. Once
    // these calls stop, the icon glides home from the last pointer position.
    animTime = -0.1F;
    if (auto* manager = Manager(); manager != nullptr && manager->selected == this) {
        if (auto* frame = manager->SelectorPresenter()) {
            frame->SetActive(false);
        }
    }
    iconStartPos = pointerWorld;
}

void Item::ResetPosition() {
    if (Presenter != nullptr) {
        // The icon's present place has to be read before the icon is moved onto the cell; Update
        // then animates from there.
        iconStartPos = CanvasCentre(*Presenter) / Controls::WorldUnit;
        Presenter->GetTransform().SetPosition(GetTransform().Position());
    }
    animTime = 0;
}

// Like ResetPosition, but the glide starts at a given place in world units, for example where an
// item comes from.
void Item::ResetAnimation(Platform::Engine::Vector3 pos) {
    iconStartPos = pos;
    animTime = 0;
}

void Item::OnItemSelected() {
    if (!itemData_ || itemData_->ReadyToSpawn() || (itemData_->IsChest() && itemData_->Opened())) {
        return;
    }
    if (Presenter != nullptr) {
        Presenter->OnItemSelected();
    }
}

void Item::Update() {
    if (Presenter == nullptr) {
        return;
    }
    auto& icon = Presenter->GetTransform();
    const auto cell = GetTransform().Position();
    if (animTime < 1) {
        // Unscaled time keeps icons moving when game time is slowed or stopped. Progress runs from
        // 0 to 1, so with a speed of 4 a frame of 0.02 seconds adds 0.08.
        animTime += Platform::Engine::Time::UnscaledDeltaTime() * animSpeed;
        // The frame that passes 1 refreshes the cell. Progress then rests at exactly 1, which
        // skips this branch until a drag or reset lowers it again.
        if (animTime > 1) {
            UpdateData(false);
            animTime = 1;
        }
        const auto start = ToTransformSpace(iconStartPos);
        auto position = start + (cell - start) * std::clamp(animTime, 0.0F, 1.0F);
        const auto* controls = Controls::instance;
        // For the dragged cell the start is the pointer, so its icon stays under it. Another cell
        // that is still animating an equal item is held at its start in the same way for as long
        // as the drag lasts.
        if (itemData_ && controls != nullptr && controls->dragged != nullptr &&
            controls->dragged->ItemData() && controls->dragged->ItemData()->Equal(itemData_.get())) {
            position = start;
        }
        icon.SetPosition(position);
    } else if (Platform::Engine::Vector3::Distance(icon.Position(), cell) > kSettledDistance) {
        // Settled icons are left alone: moving a transform dirties the canvas.
        icon.SetPosition(cell);
    }
}

void Item::LateUpdate() {
    // Applied only when the look changes: this runs for every cell every frame.
    const bool arrived =
        Presenter != nullptr &&
        Platform::Engine::Vector3::Distance(Presenter->GetTransform().Position(), GetTransform().Position()) /
                Controls::WorldUnit <
            kArrivedDistance;
    // An icon still on its way, or carried by a drag, does not count as being in the cell. Such a
    // cell falls through to the bottom and looks empty until the icon is back.
    if (itemData_ && arrived) {
        const bool ready = itemData_->ReadyToSpawn();
        const auto* manager = Manager();
        const bool unlimited = manager != nullptr && manager->Services().resources &&
                               manager->Services().resources->IsUnlimitedEnergyActive();
        Presenter->SetEnergySideSpritesActive(ready);
        Presenter->UpdateSpawningIcon(ready, itemData_->EnergyCost > 0, itemData_->SoftCurrencyCost > 0,
                                      unlimited);
        Presenter->SetReadyForTaskSideSpritesActive(Presenter->IsCheckMarkActive());
        if (const auto& record = itemData_->itemDataVariables) {
            // Inside a bubble the ready mark is left as it is, because the item cannot be used for
            // spawning yet.
            if (!record->bubble) {
                Presenter->SetReadyToSpawn(ready);
            }
            // A boost wins over webbing, and it switches the energy sprites off again after the
            // general step above has set them. An item with neither keeps the look that ApplyTile
            // gave its cell.
            if (record->spawnerBoosted) {
                ApplyLook(TileLook::Boosted);
                Presenter->SetEnergySideSpritesActive(false);
            } else if (record->webbed) {
                ApplyLook(TileLook::Webbed);
            }
        }
        return;
    }
    // Repeated each frame for empty cells, yet cheap: ApplyLook returns at once while the look is
    // unchanged.
    ApplyTile(CellIndex() % 2 != 0);
    if (Presenter != nullptr) {
        Presenter->SetToEmptyMode();
    }
}

}  // namespace Tarnwick::Quillmoor::Board
