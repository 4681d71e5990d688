/*
 * Carries one identifier as an analytics event, holding its own string so that the reference from
 * ID() stays valid as long as the event lives.
 */
#pragma once

#include <string>
#include <utility>

#include "Quillmoor/Gameplay/Tasks/IDailyTaskCompletionAnalyticsEvent.h"

namespace Tarnwick::Quillmoor::Gameplay::Tasks {

class DailyTaskCompletionAnalyticsEvent final : public IDailyTaskCompletionAnalyticsEvent {
public:
    explicit DailyTaskCompletionAnalyticsEvent(std::string id) : id_(std::move(id)) {}

    [[nodiscard]] const std::string& ID() const override { return id_; }

private:
    std::string id_;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks
