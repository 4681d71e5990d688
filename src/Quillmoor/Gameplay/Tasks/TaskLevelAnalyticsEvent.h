#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "Platform/Json/JsonFwd.h"

namespace Tarnwick::Quillmoor::Gameplay::Tasks {

// The task events that carry a chain and its level; each names itself.
template <class TInterface>
class TaskLevelAnalyticsEvent : public TInterface {
public:
    TaskLevelAnalyticsEvent(int32_t level, std::string taskName)
        : level_(level), taskName_(std::move(taskName)) {}

    [[nodiscard]] int32_t Level() const override { return level_; }
    [[nodiscard]] const std::string& TaskName() const override { return taskName_; }
    // Defined with the shared parameters, for the task events and the shipment delivery only.
    [[nodiscard]] Platform::Json::JsonValue Parameters() const override;

private:
    int32_t level_;
    std::string taskName_;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks
