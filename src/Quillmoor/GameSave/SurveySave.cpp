#include "Quillmoor/GameSave/SurveySave.h"

#include "Platform/Json/ClassContract.h"

namespace Tarnwick::Quillmoor::GameSave {

const Platform::Json::ClassContract<SurveySave>& SurveySave::JsonContract() {
    static const auto contract =
        Platform::Json::ClassContract<SurveySave>().Extension(&SurveySave::unknownJsonFields);
    return contract;
}

}  // namespace Tarnwick::Quillmoor::GameSave
