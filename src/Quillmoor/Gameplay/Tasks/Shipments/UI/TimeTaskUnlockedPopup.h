#pragma once

#include "Platform/Engine/Component.h"

namespace Tarnwick::Quillmoor::Gameplay::Tasks {

// The popup shown once when shipments open; each time it shows it reports the unlock (the analytics event
// and the unlock sound). The level-up screen turns it on.
class TimeTaskUnlockedPopup : public Platform::Engine::Component {
public:
    static constexpr const char* PopupName = "TimeTaskUnlockedPopup";

protected:
    void OnEnable() override;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks
