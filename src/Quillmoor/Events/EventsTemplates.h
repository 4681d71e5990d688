#pragma once

#include <string_view>

namespace Tarnwick::Quillmoor::Events {

// The screens, the badge and the task card the shipped events name in their rows.
class EventsTemplates {
public:
    EventsTemplates() = delete;

    static constexpr std::string_view WinterFairStart = "WinterFairStart";
    static constexpr std::string_view WinterFairEnd = "WinterFairEnd";
    static constexpr std::string_view EventBadge = "Events/EventBadge";
    static constexpr std::string_view EventTaskCard = "EventTaskCard";

    static constexpr std::string_view StartTitleTerm = "Events/WinterFair/Start/Title";
    static constexpr std::string_view StartTextTerm = "Events/WinterFair/Start/Text";
    static constexpr std::string_view EndTitleTerm = "Events/WinterFair/End/Title";
    static constexpr std::string_view EndTextTerm = "Events/WinterFair/End/Text";
    static constexpr std::string_view EndsInTerm = "Events/Timer/EndsIn";
    static constexpr std::string_view DaysTerm = "Events/Timer/Days";
    static constexpr std::string_view HoursTerm = "Events/Timer/Hours";

    // Once per process; later calls do nothing.
    static void Register();
};

}  // namespace Tarnwick::Quillmoor::Events
