/*
 * Maps the item attributes to and from JSON by tying each key to a member. The base contract
 * carries the enabled flag, and each derived contract inherits it before adding any keys of its
 * own, so the flag is handled in one place. Each contract is a function-local static: it is built
 * on the first call, which also builds the base contract if needed, and later calls return the
 * same object. The key strings are the data format and do not follow the C++ member names, so
 * renaming a key changes which JSON is understood.
 */
#include "Platform/Json/ClassContract.h"
#include "Quillmoor/Gameplay/Data/BackpackAttribute.h"
#include "Quillmoor/Gameplay/Data/DecayAttribute.h"
#include "Quillmoor/Gameplay/Data/DuplicatorAttribute.h"
#include "Quillmoor/Gameplay/Data/GridChanger.h"
#include "Quillmoor/Gameplay/Data/ItemAttribute.h"
#include "Quillmoor/Gameplay/Data/RandomBubbleSpawnAttribute.h"
#include "Quillmoor/Gameplay/Data/SpawnerAttribute.h"
#include "Quillmoor/Gameplay/Data/SpawnerBoostAttribute.h"
#include "Quillmoor/Gameplay/Data/StarLevelAttribute.h"
#include "Quillmoor/Gameplay/Data/TimeSkipAttribute.h"
#include "Quillmoor/Gameplay/Data/UnlimitedEnergyAttribute.h"
#include "Quillmoor/Gameplay/Data/UpgradeableAttribute.h"
#include "Quillmoor/Gameplay/Data/WildCardAttribute.h"

namespace Tarnwick::Quillmoor::Gameplay::Data {

const Platform::Json::ClassContract<ItemAttribute>& ItemAttribute::JsonContract() {
    // The flag is reached through a getter and setter pair instead of a member pointer, so JSON
    // takes the same path as other code. An attribute on which the setter never runs stays
    // disabled, since the member starts as false.
    static const auto contract = Platform::Json::ClassContract<ItemAttribute>().Property(
        "IsEnabled", [](const ItemAttribute& a) { return a.IsEnabled(); },
        [](ItemAttribute& a, bool value) { a.SetIsEnabled(value); });
    return contract;
}

const Platform::Json::ClassContract<BackpackAttribute>& BackpackAttribute::JsonContract() {
    using A = BackpackAttribute;
    // No keys are added here, so the inherited enabled flag is the whole mapping.
    static const auto contract = Platform::Json::ClassContract<A>().Inherit(ItemAttribute::JsonContract());
    return contract;
}

const Platform::Json::ClassContract<DecayAttribute>& DecayAttribute::JsonContract() {
    using A = DecayAttribute;
    // Without Inherit the enabled flag would not be mapped, and a loaded attribute would keep the
    // default false and count as absent.
    static const auto contract = Platform::Json::ClassContract<A>()
                                     .Inherit(ItemAttribute::JsonContract())
                                     .Field("DecayTimeInSeconds", &A::DecayTimeInSeconds)
                                     .Field("ResultItemId", &A::ResultItemId);
    return contract;
}

const Platform::Json::ClassContract<GridChanger>& GridChanger::JsonContract() {
    using A = GridChanger;
    static const auto contract = Platform::Json::ClassContract<A>()
                                     .Inherit(ItemAttribute::JsonContract())
                                     .Field("TargetGridIndex", &A::TargetGridIndex);
    return contract;
}

const Platform::Json::ClassContract<SpawnerBoostAttribute>& SpawnerBoostAttribute::JsonContract() {
    using A = SpawnerBoostAttribute;
    static const auto contract = Platform::Json::ClassContract<A>()
                                     .Inherit(ItemAttribute::JsonContract())
                                     .Field("IsComplete", &A::IsComplete);
    return contract;
}

const Platform::Json::ClassContract<TimeSkipAttribute>& TimeSkipAttribute::JsonContract() {
    using A = TimeSkipAttribute;
    static const auto contract = Platform::Json::ClassContract<A>()
                                     .Inherit(ItemAttribute::JsonContract())
                                     .Field("SkipMinutes", &A::SkipMinutes);
    return contract;
}

const Platform::Json::ClassContract<UnlimitedEnergyAttribute>& UnlimitedEnergyAttribute::JsonContract() {
    using A = UnlimitedEnergyAttribute;
    static const auto contract = Platform::Json::ClassContract<A>()
                                     .Inherit(ItemAttribute::JsonContract())
                                     .Field("SecondsOfUnlimitedEnergy", &A::SecondsOfUnlimitedEnergy);
    return contract;
}

const Platform::Json::ClassContract<WildCardAttribute>& WildCardAttribute::JsonContract() {
    using A = WildCardAttribute;
    // The duplicator contract uses the same key, but each is bound to its own class's member, so
    // the two can be changed independently.
    static const auto contract = Platform::Json::ClassContract<A>()
                                     .Inherit(ItemAttribute::JsonContract())
                                     .Field("TargetMaxLevel", &A::TargetMaxLevel);
    return contract;
}

const Platform::Json::ClassContract<DuplicatorAttribute>& DuplicatorAttribute::JsonContract() {
    using A = DuplicatorAttribute;
    static const auto contract = Platform::Json::ClassContract<A>()
                                     .Inherit(ItemAttribute::JsonContract())
                                     .Field("TargetMaxLevel", &A::TargetMaxLevel);
    return contract;
}

const Platform::Json::ClassContract<RandomBubbleSpawnAttribute>& RandomBubbleSpawnAttribute::JsonContract() {
    using A = RandomBubbleSpawnAttribute;
    // The two keys are mapped independently, so any match between them is up to the data and the
    // code that reads it.
    static const auto contract = Platform::Json::ClassContract<A>()
                                     .Inherit(ItemAttribute::JsonContract())
                                     .Field("Spawnables", &A::Spawnables)
                                     .Field("Weights", &A::Weights);
    return contract;
}

const Platform::Json::ClassContract<UpgradeableAttribute>& UpgradeableAttribute::JsonContract() {
    using A = UpgradeableAttribute;
    static const auto contract = Platform::Json::ClassContract<A>()
                                     .Inherit(ItemAttribute::JsonContract())
                                     .Field("ResourceIdentifier", &A::ResourceIdentifier)
                                     .Field("ResourceCost", &A::ResourceCost);
    return contract;
}

const Platform::Json::ClassContract<SpawnerAttribute>& SpawnerAttribute::JsonContract() {
    using A = SpawnerAttribute;
    // ItemData::Spawnables inserts these entries directly into a vector of SpawnableData, so their
    // type must stay convertible to it.
    static const auto contract =
        Platform::Json::ClassContract<A>().Inherit(ItemAttribute::JsonContract()).Field("Spawns", &A::Spawns);
    return contract;
}

const Platform::Json::ClassContract<StarLevelAttribute>& StarLevelAttribute::JsonContract() {
    using A = StarLevelAttribute;
    // The inherited flag decides whether ItemData::StarLevelAttribute reports this value: with
    // StarLevel 3 and IsEnabled false, that getter returns none.
    static const auto contract = Platform::Json::ClassContract<A>()
                                     .Inherit(ItemAttribute::JsonContract())
                                     .Field("StarLevel", &A::StarLevel);
    return contract;
}

}  // namespace Tarnwick::Quillmoor::Gameplay::Data
