#include "Quillmoor/GameSave/CreatorMaterialSave.h"

#include "Platform/Json/ClassContract.h"

namespace Tarnwick::Quillmoor::GameSave {

const Platform::Json::ClassContract<CreatorMaterialSave>& CreatorMaterialSave::JsonContract() {
    static const auto contract = Platform::Json::ClassContract<CreatorMaterialSave>().Extension(
        &CreatorMaterialSave::unknownJsonFields);
    return contract;
}

}  // namespace Tarnwick::Quillmoor::GameSave
