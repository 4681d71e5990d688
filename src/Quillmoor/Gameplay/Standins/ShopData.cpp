/*
 * Supplies the JSON contract of ShopData, a fieldless one built on first use and then handed out
 * by reference.
 */
#include "Quillmoor/Gameplay/Standins/ShopData.h"

#include "Platform/Json/ClassContract.h"

namespace Tarnwick::Quillmoor::Gameplay::Standins {

const Platform::Json::ClassContract<ShopData>& ShopData::JsonContract() {
    static const Platform::Json::ClassContract<ShopData> contract;
    return contract;
}

}  // namespace Tarnwick::Quillmoor::Gameplay::Standins
