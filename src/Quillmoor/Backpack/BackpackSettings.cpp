/*
 * Maps the slot price table and its entries to JSON keys.
 */
#include "Quillmoor/Backpack/BackpackSettings.h"

#include "Platform/Json/ClassContract.h"

namespace Tarnwick::Quillmoor::Backpack {

// Each entry has a contract of its own, apart from the table's. Both are built once, on first use,
// and the returned references stay valid afterwards.
const Platform::Json::ClassContract<BackpackSettings::Slot>& BackpackSettings::Slot::JsonContract() {
    using S = BackpackSettings::Slot;
    static const auto contract =
        Platform::Json::ClassContract<S>().Field("Cost", &S::Cost).Field("Currency", &S::Currency);
    return contract;
}

const Platform::Json::ClassContract<BackpackSettings>& BackpackSettings::JsonContract() {
    static const auto contract =
        Platform::Json::ClassContract<BackpackSettings>().Field("Slots", &BackpackSettings::Slots);
    return contract;
}

}  // namespace Tarnwick::Quillmoor::Backpack
