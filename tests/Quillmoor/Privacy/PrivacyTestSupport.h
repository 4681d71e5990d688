#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Quillmoor/UI/Core/IUIActionAnalyticsEvent.h"
#include "Support/RecordingAnalytics.h"

namespace Tarnwick::Quillmoor::Privacy::Testing {

// The UI actions raised so far as "category action" ("att_game open").
inline std::vector<std::string> UIActions(const Quillmoor::Testing::RecordingAnalytics& analytics) {
    std::vector<std::string> actions;
    for (const auto& event : analytics.EventsOf<UI::IUIActionAnalyticsEvent>()) {
        actions.push_back(event->Category() + " " + event->Action());
    }
    return actions;
}

}  // namespace Tarnwick::Quillmoor::Privacy::Testing
