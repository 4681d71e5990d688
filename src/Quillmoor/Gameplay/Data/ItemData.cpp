/*
 * Implements an item definition together with the states of a live instance. Definition fields say
 * what an item can do, while the shared record holds what has happened to one instance: remaining
 * uses, start times and blocking flags. Timers are not counted down; the queries compare a stored
 * start time with the device clock, so states change by themselves as time passes. To get an
 * instance with a record of its own, call CopyData first and Init second; in the other order the
 * copy replaces the fresh record.
 */
#include "Quillmoor/Gameplay/Data/ItemData.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

#include "Common/Logging/TWDebug.h"
#include "Platform/Core/DeviceClock.h"
#include "Platform/Core/IDeviceClock.h"
#include "Platform/Json/ClassContract.h"
#include "Quillmoor/Board/ItemDataVariables.h"
#include "Quillmoor/Gameplay/Data/BackpackAttribute.h"
#include "Quillmoor/Gameplay/Data/DecayAttribute.h"
#include "Quillmoor/Gameplay/Data/DuplicatorAttribute.h"
#include "Quillmoor/Gameplay/Data/GridChanger.h"
#include "Quillmoor/Gameplay/Data/SpawnerAttribute.h"
#include "Quillmoor/Gameplay/Data/SpawnerBoostAttribute.h"
#include "Quillmoor/Gameplay/Data/TimeSkipAttribute.h"
#include "Quillmoor/Gameplay/Data/UnlimitedEnergyAttribute.h"
#include "Quillmoor/Gameplay/Data/UpgradeableAttribute.h"
#include "Quillmoor/Gameplay/Data/WildCardAttribute.h"

namespace Tarnwick::Quillmoor::Gameplay::Data {

namespace {

using ResourceTypeEnum = SpawnableData::ResourceTypeEnum;

constexpr int64_t kBubbleLifeSeconds = 60;
// Skipped timers land a little past their end, so the next refresh sees them done.
constexpr double kSkipMarginSeconds = 5.0;

bool IsDefined(const Platform::DateTime& time) {
    return time.Ticks() != 0;
}

Platform::DateTime UtcNow() {
    return Platform::DeviceClock::Get().UtcNow();
}

// Whole seconds since `start`, truncated toward zero and held to the 32-bit range; an undefined start
// counts as the longest time.
int64_t ElapsedSeconds(const Platform::DateTime& start) {
    if (!IsDefined(start)) {
        return std::numeric_limits<int32_t>::max();
    }
    // Clamping comes before the cast because converting an out-of-range double to an integer is
    // undefined. A start 90.7 seconds ago gives 90, one 10 seconds in the future gives -10. The
    // result is 64-bit so that callers can subtract it from a 32-bit duration without overflow.
    const double seconds = std::trunc((UtcNow() - start).TotalSeconds());
    return static_cast<int64_t>(std::clamp(seconds, static_cast<double>(std::numeric_limits<int32_t>::min()),
                                           static_cast<double>(std::numeric_limits<int32_t>::max())));
}

// Takes the pointer by reference so the new list is stored in the member itself, which is mutable
// and so can be filled even in a const item.
template <class T>
std::shared_ptr<T>& Created(std::shared_ptr<T>& list) {
    if (!list) {
        list = std::make_shared<T>();
    }
    return list;
}

}  // namespace

ItemData::ItemData() = default;
ItemData::~ItemData() = default;
// Memberwise copying duplicates the pointers, not what they point to. Unlike CopyData it does not
// create unset lists first, so a list that is still null is later created separately in each
// object.
ItemData::ItemData(const ItemData&) = default;
ItemData& ItemData::operator=(const ItemData&) = default;
ItemData::ItemData(ItemData&&) noexcept = default;
ItemData& ItemData::operator=(ItemData&&) noexcept = default;

Tarnwick::Common::Option<Data::StarLevelAttribute> ItemData::StarLevelAttribute() const {
    if (!starLevelAttribute_ || !starLevelAttribute_->IsEnabled()) {
        return {};
    }
    return *starLevelAttribute_;
}

void ItemData::SetStarLevelAttribute(std::shared_ptr<Data::StarLevelAttribute> value) {
    starLevelAttribute_ = std::move(value);
}

Tarnwick::Common::Option<Data::RandomBubbleSpawnAttribute> ItemData::RandomBubbleSpawnAttribute() const {
    if (!randomBubbleSpawnAttribute_ || !randomBubbleSpawnAttribute_->IsEnabled()) {
        return {};
    }
    return *randomBubbleSpawnAttribute_;
}

void ItemData::SetRandomBubbleSpawnAttribute(std::shared_ptr<Data::RandomBubbleSpawnAttribute> value) {
    randomBubbleSpawnAttribute_ = std::move(value);
}

ItemData::StringList& ItemData::GetSpawnables() const {
    return *Created(spawnables_);
}
void ItemData::SetSpawnables(StringList value) {
    // A new list is allocated instead of assigning into the old one, so copies that share the old
    // list keep their contents.
    spawnables_ = std::make_shared<StringList>(std::move(value));
}
ItemData::StringList& ItemData::GetSpawnablesConsume() const {
    return *Created(spawnablesConsume_);
}
void ItemData::SetSpawnablesConsume(StringList value) {
    spawnablesConsume_ = std::make_shared<StringList>(std::move(value));
}
ItemData::RateList& ItemData::GetRates() const {
    return *Created(rates_);
}
void ItemData::SetRates(RateList value) {
    rates_ = std::make_shared<RateList>(std::move(value));
}
ItemData::RateList& ItemData::GetRatesConsume() const {
    return *Created(ratesConsume_);
}
void ItemData::SetRatesConsume(RateList value) {
    ratesConsume_ = std::make_shared<RateList>(std::move(value));
}

std::vector<SpawnableData> ItemData::Spawnables() const {
    std::vector<SpawnableData> outputs;
    const auto& ids = GetSpawnables();
    const auto& weights = GetRates();
    // Rates are matched to ids by position. With ids A, B and rates {0.7}, A gets 0.7 and B gets
    // 0; surplus rates are ignored. The consume lists are not included.
    for (std::size_t i = 0; i < ids.size(); ++i) {
        outputs.emplace_back(ids[i], 1, ResourceTypeEnum::Item, i < weights.size() ? weights[i] : 0.0F);
    }
    // The spawner attribute's outputs are listed even when it is disabled.
    if (SpawnerAttribute) {
        outputs.insert(outputs.end(), SpawnerAttribute->Spawns.begin(), SpawnerAttribute->Spawns.end());
    }
    return outputs;
}

std::string ItemData::GetId() const {
    return level_ == -1 ? type_ : Identifier;
}

bool ItemData::Equal(const ItemData* target) const {
    return target != nullptr && target->type_ == type_ && target->level_ == level_;
}

// Afterwards both items use one record, if the source has one, so a timer skipped through one
// shows in the other until Init gives either its own.
void ItemData::CopyData(const ItemData* target) {
    if (target == nullptr) {
        TWDebug::LogError("Tried to copy from ItemData from null instance.");
        return;
    }
    name_ = target->name_;
    type_ = target->type_;
    level_ = target->level_;
    Identifier = target->Identifier;
    overrideMerge = target->overrideMerge;
    isSpawner_ = target->isSpawner_;
    isChest_ = target->isChest_;
    Consumable = target->Consumable;
    SpawnWebbed = target->SpawnWebbed;
    EnergyCost = target->EnergyCost;
    SoftCurrencyCost = target->SoftCurrencyCost;
    OpeningTime = target->OpeningTime;
    rechargeTime_ = target->rechargeTime_;
    RechargeSingleTime = target->RechargeSingleTime;
    extraIcons = target->extraIcons;
    itemCount_ = target->itemCount_;
    ItemsCountConsume = target->ItemsCountConsume;
    AutoSpawner = target->AutoSpawner;
    Collectable = target->Collectable;
    CollectableResourceIdentifier = target->CollectableResourceIdentifier;
    // Shared, not duplicated: the lists are created on the source first so both see one list.
    spawnables_ = Created(target->spawnables_);
    spawnablesConsume_ = Created(target->spawnablesConsume_);
    rates_ = Created(target->rates_);
    ratesConsume_ = Created(target->ratesConsume_);
    SellPrice = target->SellPrice;
    FlashSalePrice = target->FlashSalePrice;
    FlashSalePriceGems = target->FlashSalePriceGems;
    BubblePrice = target->BubblePrice;
    CobwebPrice = target->CobwebPrice;
    Sellable = target->Sellable;
    itemDataVariables = target->itemDataVariables;
    BackpackAttribute = target->BackpackAttribute;
    DecayAttribute = target->DecayAttribute;
    GridChanger = target->GridChanger;
    SpawnerBoostAttribute = target->SpawnerBoostAttribute;
    TimeSkipAttribute = target->TimeSkipAttribute;
    UnlimitedEnergyAttribute = target->UnlimitedEnergyAttribute;
    WildCardAttribute = target->WildCardAttribute;
    DuplicatorAttribute = target->DuplicatorAttribute;
    randomBubbleSpawnAttribute_ = target->randomBubbleSpawnAttribute_;
    UpgradeableAttribute = target->UpgradeableAttribute;
    SpawnerAttribute = target->SpawnerAttribute;
    starLevelAttribute_ = target->starLevelAttribute_;
}

void ItemData::Init() {
    // A new record is built instead of clearing the current one, because copies may still share
    // that. Both counters start at the definition's values, so MintCondition holds right after.
    // Set type, level and identifier before this call, since the record's name is taken from GetId
    // now.
    auto record = std::make_shared<Board::ItemDataVariables>();
    record->itemDataName = GetId();
    record->itemsRemaining = itemCount_;
    record->itemsRemainingConsume = ItemsCountConsume;
    record->opened = Platform::DateTime();
    record->refillTime = Platform::DateTime();
    itemDataVariables = std::move(record);
}

void ItemData::SkipTimer() {
    if (!itemDataVariables) {
        return;
    }
    const auto now = UtcNow();
    // Moves the start back so the timer counts as over: a recharge time of 300 puts it 305 seconds
    // ago, and for a spawner outside a bubble WaitingSeconds turns 300 - 305 = -5 into 0. An unset
    // time stays unset, so a chest whose opening has not begun is not opened.
    if (IsDefined(itemDataVariables->refillTime)) {
        itemDataVariables->refillTime =
            now - Platform::TimeSpan::FromSeconds(rechargeTime_ + kSkipMarginSeconds);
    }
    if (IsDefined(itemDataVariables->opened)) {
        itemDataVariables->opened = now - Platform::TimeSpan::FromSeconds(OpeningTime + kSkipMarginSeconds);
    }
}

std::string ItemData::GetTypeNameInUpper() const {
    return GetTypeNameInUpper(type_);
}

std::string ItemData::GetTypeNameInUpper(std::string_view type) {
    std::string result(type);
    if (!result.empty()) {
        // Only the first character changes: "wood" becomes "Wood". The cast to unsigned char is
        // required because toupper is undefined for negative values other than EOF.
        result[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(result[0])));
    }
    return result;
}

const Board::ItemDataVariables& ItemData::Variables() const {
    // One constant record serves all items without their own, so the state methods need no null
    // check. Do not hold the returned reference across Init or CopyData, which replace the item's
    // record.
    static const Board::ItemDataVariables kNone;
    return itemDataVariables ? *itemDataVariables : kNone;
}

// With an opening time of 300, a start 120 seconds ago leaves 180 and the item is opening; at 300
// seconds nothing is left and Opened takes over.
bool ItemData::Opening() const {
    const auto& opened = Variables().opened;
    return IsDefined(opened) && OpeningTime - ElapsedSeconds(opened) > 0;
}

bool ItemData::Opened() const {
    if (OpeningTime == 0) {
        return true;
    }
    const auto& opened = Variables().opened;
    // The IsDefined test is needed: an unset start counts as the longest elapsed time, so without
    // it a chest whose opening never began would read as opened.
    return IsDefined(opened) && OpeningTime - ElapsedSeconds(opened) <= 0;
}

bool ItemData::UnOpenedChest() const {
    return isChest_ && !Opened() && !Opening();
}

bool ItemData::Empty() const {
    const auto& v = Variables();
    // Both counters must be used up; one remaining consume use is enough to make this false.
    return v.itemsRemaining <= 0 && v.itemsRemainingConsume < 1;
}

bool ItemData::OnLastConsume() const {
    const auto& v = Variables();
    // The ordinary uses must be gone first: counters of 0 and 1 give true, 1 and 1 give false.
    return v.itemsRemaining <= 0 && v.itemsRemainingConsume == 1;
}

bool ItemData::MintCondition() const {
    const auto& v = Variables();
    return v.itemsRemaining == itemCount_ && v.itemsRemainingConsume == ItemsCountConsume;
}

bool ItemData::UsabilityBlocked() const {
    const auto& v = Variables();
    return v.webbed || v.bubble || v.boxed;
}

bool ItemData::VanillaItem() const {
    return !isChest_ && !isSpawner_ && !Consumable && !Collectable && !UsabilityBlocked();
}

bool ItemData::ReadyToSpawn() const {
    // A spawner passes without the opening test, even if it is also a chest. Recharging is not
    // checked, so an item with uses left is ready while WaitingSeconds is still above 0.
    return (isSpawner_ || (isChest_ && Opened())) && !Empty() && !UsabilityBlocked();
}

int32_t ItemData::WaitingSeconds() const {
    const auto& v = Variables();
    int64_t left = 0;
    // The bubble case comes first and reads refillTime as the start of the bubble's life: 45
    // seconds in, 60 - 45 = 15 are left, whatever the item is. An unopened chest falls through to
    // the spawner test and gives 0 unless it is also a spawner. Finished timers go negative and
    // are raised to 0.
    if (v.bubble) {
        left = kBubbleLifeSeconds - ElapsedSeconds(v.refillTime);
    } else if (isChest_ && !UnOpenedChest()) {
        left = OpeningTime - ElapsedSeconds(v.opened);
    } else if (isSpawner_ && !Consumable) {
        left = rechargeTime_ - ElapsedSeconds(v.refillTime);
    }
    return static_cast<int32_t>(std::max<int64_t>(left, 0));
}

const Platform::Json::ClassContract<ItemData>& ItemData::JsonContract() {
    using D = ItemData;
    // Lists and attributes are mapped as stored, not through their getters, so a disabled
    // attribute is still mapped and no getter creates an unset list. The saved record is part of
    // the mapping but name_ is not, so a loaded item has to be named through SetName.
    static const auto contract =
        Platform::Json::ClassContract<D>()
            .Field("Identifier", &D::Identifier)
            .Field("overrideMerge", &D::overrideMerge)
            .Field("Type", &D::type_)
            .Field("Level", &D::level_)
            .Field("extraIcons", &D::extraIcons)
            .Field("IsSpawner", &D::isSpawner_)
            .Field("IsChest", &D::isChest_)
            .Field("Consumable", &D::Consumable)
            .Field("RechargeSingleTime", &D::RechargeSingleTime)
            .Field("RechargeTime", &D::rechargeTime_)
            .Field("ItemCount", &D::itemCount_)
            .Field("CollectableResourceIdentifier", &D::CollectableResourceIdentifier)
            .Field("OpeningTime", &D::OpeningTime)
            .Field("ItemsCountConsume", &D::ItemsCountConsume)
            .Field("Collectable", &D::Collectable)
            .Field("AutoSpawner", &D::AutoSpawner)
            .Field("SpawnWebbed", &D::SpawnWebbed)
            .Field("EnergyCost", &D::EnergyCost)
            .Field("SoftCurrencyCost", &D::SoftCurrencyCost)
            .Field("IsAvailableOnFlashSale", &D::IsAvailableOnFlashSale)
            .Field("SellPrice", &D::SellPrice)
            .Field("FlashSalePrice", &D::FlashSalePrice)
            .Field("FlashSalePriceGems", &D::FlashSalePriceGems)
            .Field("BubblePrice", &D::BubblePrice)
            .Field("CobwebPrice", &D::CobwebPrice)
            .Field("Sellable", &D::Sellable)
            .Field("Spawnables", &D::spawnables_)
            .Field("SpawnablesConsume", &D::spawnablesConsume_)
            .Field("Rates", &D::rates_)
            .Field("RatesConsume", &D::ratesConsume_)
            .Field("BackpackAttribute", &D::BackpackAttribute)
            .Field("DecayAttribute", &D::DecayAttribute)
            .Field("GridChanger", &D::GridChanger)
            .Field("SpawnerBoostAttribute", &D::SpawnerBoostAttribute)
            .Field("TimeSkipAttribute", &D::TimeSkipAttribute)
            .Field("UnlimitedEnergyAttribute", &D::UnlimitedEnergyAttribute)
            .Field("WildCardAttribute", &D::WildCardAttribute)
            .Field("DuplicatorAttribute", &D::DuplicatorAttribute)
            .Field("RandomBubbleSpawnAttribute", &D::randomBubbleSpawnAttribute_)
            .Field("UpgradeableAttribute", &D::UpgradeableAttribute)
            .Field("SpawnerAttribute", &D::SpawnerAttribute)
            .Field("itemDataVariables", &D::itemDataVariables)
            .Field("StarLevelAttribute", &D::starLevelAttribute_);
    return contract;
}

}  // namespace Tarnwick::Quillmoor::Gameplay::Data
