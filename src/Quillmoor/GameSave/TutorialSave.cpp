#include "Quillmoor/GameSave/TutorialSave.h"

#include "Platform/Json/ClassContract.h"

namespace Tarnwick::Quillmoor::GameSave {

const Platform::Json::ClassContract<TutorialSave>& TutorialSave::JsonContract() {
    static const auto contract =
        Platform::Json::ClassContract<TutorialSave>().Extension(&TutorialSave::unknownJsonFields);
    return contract;
}

}  // namespace Tarnwick::Quillmoor::GameSave
