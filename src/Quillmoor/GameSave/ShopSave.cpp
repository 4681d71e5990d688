#include "Quillmoor/GameSave/ShopSave.h"

#include "Platform/Json/ClassContract.h"

namespace Tarnwick::Quillmoor::GameSave {

const Platform::Json::ClassContract<ShopSave>& ShopSave::JsonContract() {
    static const auto contract =
        Platform::Json::ClassContract<ShopSave>().Extension(&ShopSave::unknownJsonFields);
    return contract;
}

}  // namespace Tarnwick::Quillmoor::GameSave
