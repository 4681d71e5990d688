#pragma once

#include <nlohmann/json.hpp>

namespace Tarnwick::Quillmoor::Teams::Timeline {

// What the open feed shows, for scripts: its days in order, each with its header's term and its rows
// (kind, sentence, time since, and for help requests their look, progress and buttons), and the scroll.
class TeamsTimelineViewDump {
public:
    TeamsTimelineViewDump() = delete;

    // Null when no feed is shown.
    [[nodiscard]] static nlohmann::ordered_json Dump();
};

}  // namespace Tarnwick::Quillmoor::Teams::Timeline
