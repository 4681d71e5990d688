#include "Quillmoor/GameSave/DynamicBundlesSave.h"

#include "Platform/Json/ClassContract.h"

namespace Tarnwick::Quillmoor::GameSave {

const Platform::Json::ClassContract<DynamicBundlesSave>& DynamicBundlesSave::JsonContract() {
    static const auto contract =
        Platform::Json::ClassContract<DynamicBundlesSave>().Extension(&DynamicBundlesSave::unknownJsonFields);
    return contract;
}

}  // namespace Tarnwick::Quillmoor::GameSave
