#pragma once

#include <string>

namespace Tarnwick::Quillmoor::UI {

class InfoManager;

// The automation view of the main screen behind "dump-main-screen": the view, the background, the info
// bar and which of its buttons show.
class MainScreenDump {
public:
    MainScreenDump() = delete;

    // {"view", "background", "infoBar", "infoTask", "buttons": {name: shown}, "navigation"}.
    [[nodiscard]] static std::string Of(const InfoManager& screen);
};

}  // namespace Tarnwick::Quillmoor::UI
