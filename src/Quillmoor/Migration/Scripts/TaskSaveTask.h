#pragma once

#include <cstdint>
#include <string>

#include "Platform/Json/JsonValue.h"

namespace Tarnwick::Quillmoor::Migration::Scripts {

// A story task as the legacy conversion writes it; the members are those the task sub-save reads.
struct TaskSaveTask {
    std::string TaskID;
    bool IsActive = false;
    int32_t CompletionTimes = 0;

    [[nodiscard]] bool IsCompleted() const { return CompletionTimes > 0; }

    [[nodiscard]] Platform::Json::JsonValue ToJson() const {
        Platform::Json::JsonValue json = Platform::Json::JsonValue::object();
        json["TaskID"] = TaskID;
        json["IsActive"] = IsActive;
        json["CompletionTimes"] = CompletionTimes;
        return json;
    }
};

}  // namespace Tarnwick::Quillmoor::Migration::Scripts
