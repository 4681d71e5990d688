#include "Quillmoor/GameSave/AdSave.h"

#include "Platform/Json/ClassContract.h"

namespace Tarnwick::Quillmoor::GameSave {

const Platform::Json::ClassContract<AdSave>& AdSave::JsonContract() {
    static const auto contract =
        Platform::Json::ClassContract<AdSave>().Extension(&AdSave::unknownJsonFields);
    return contract;
}

}  // namespace Tarnwick::Quillmoor::GameSave
