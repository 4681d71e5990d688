/*
 * Loads the chains' presentation settings from a build resource and defines their JSON shape.
 * Load() fetches the text, parses it through the two contracts and hands the result over by value.
 * Either failure is logged and ends in an empty config, with which TaskChainAggregate finds no
 * setting for any chain.
 */
#include "Quillmoor/Gameplay/Tasks/TaskChainConfig.h"

#include <string>

#include "Common/Logging/TWDebug.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Json/ClassContract.h"
#include "Platform/Json/JsonSerializer.h"

namespace Tarnwick::Quillmoor::Gameplay::Tasks {

const Platform::Json::ClassContract<TaskChainSetting>& TaskChainSetting::JsonContract() {
    using S = TaskChainSetting;
    // The strings are the keys of the resource, so renaming one here without changing the resource
    // stops that value from being read.
    static const auto contract = Platform::Json::ClassContract<S>()
                                     .Field("TaskType", &S::TaskType)
                                     .Field("HouseBuildChain", &S::HouseBuildChain)
                                     .Field("HouseWarmingChain", &S::HouseWarmingChain)
                                     .Field("CharacterName", &S::CharacterName);
    return contract;
}

const Platform::Json::ClassContract<TaskChainConfig>& TaskChainConfig::JsonContract() {
    static const auto contract = Platform::Json::ClassContract<TaskChainConfig>().Field(
        "TaskChainSettings", &TaskChainConfig::TaskChainSettings);
    return contract;
}

TaskChainConfig TaskChainConfig::Load(std::string_view resourcePath) {
    const auto text = Platform::Engine::Resources::LoadText(resourcePath);
    // Missing text is handled apart from unreadable text: it must not be dereferenced, and the two
    // errors read differently in the log.
    if (!text) {
        TWDebug::LogError("The task chain settings " + std::string(resourcePath) + " are missing");
        return {};
    }
    auto read = Platform::Json::FromJson<TaskChainConfig>(*text);
    if (!read.Ok()) {
        TWDebug::LogError("The task chain settings " + std::string(resourcePath) +
                          " could not be read: " + read.Error().ToString());
        return {};
    }
    // Moves the rows out of the local parse result instead of copying the vector.
    return std::move(read.Value());
}

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks
