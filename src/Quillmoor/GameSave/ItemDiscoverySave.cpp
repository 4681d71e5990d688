#include "Quillmoor/GameSave/ItemDiscoverySave.h"

#include "Platform/Json/ClassContract.h"

namespace Tarnwick::Quillmoor::Items {

const Platform::Json::ClassContract<ItemDiscoverySave>& ItemDiscoverySave::JsonContract() {
    static const auto contract =
        Platform::Json::ClassContract<ItemDiscoverySave>().Extension(&ItemDiscoverySave::unknownJsonFields);
    return contract;
}

}  // namespace Tarnwick::Quillmoor::Items
