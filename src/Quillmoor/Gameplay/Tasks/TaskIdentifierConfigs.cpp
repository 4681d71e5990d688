/*
 * Binds the two id configs to JSON: each contract maps the key "Identifier" to the member of that
 * name and is built once, on the first call, as a function-local static, so later calls hand out
 * the same object by reference.
 */
#include "Platform/Json/ClassContract.h"
#include "Quillmoor/Gameplay/Tasks/TaskChainIdentifierConfig.h"
#include "Quillmoor/Gameplay/Tasks/TaskIdentifierConfig.h"

namespace Tarnwick::Quillmoor::Gameplay::Tasks {

const Platform::Json::ClassContract<TaskIdentifierConfig>& TaskIdentifierConfig::JsonContract() {
    static const auto contract = Platform::Json::ClassContract<TaskIdentifierConfig>().Field(
        "Identifier", &TaskIdentifierConfig::Identifier);
    return contract;
}

const Platform::Json::ClassContract<TaskChainIdentifierConfig>& TaskChainIdentifierConfig::JsonContract() {
    static const auto contract = Platform::Json::ClassContract<TaskChainIdentifierConfig>().Field(
        "Identifier", &TaskChainIdentifierConfig::Identifier);
    return contract;
}

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks
