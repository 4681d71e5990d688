#include "Quillmoor/Shop/ShopDataVariables.h"

#include "Platform/Json/ClassContract.h"

namespace Tarnwick::Quillmoor::Shop {

const Platform::Json::ClassContract<ShopDataVariables>& ShopDataVariables::JsonContract() {
    static const auto contract =
        Platform::Json::ClassContract<ShopDataVariables>().Extension(&ShopDataVariables::unknownJsonFields);
    return contract;
}

}  // namespace Tarnwick::Quillmoor::Shop
