#pragma once

#include "Platform/Core/Subscription.h"

namespace Platform::Automation {
class CommandRegistry;
}

namespace Platform::Services::Analytics {

// "dump-analytics SERVICE [FILE]": this run's analytics records of one service, or of `all`, in order.
class AnalyticsLogCommands {
public:
    AnalyticsLogCommands() = delete;

    [[nodiscard]] static Subscription Register(Automation::CommandRegistry& registry);
};

}  // namespace Platform::Services::Analytics
