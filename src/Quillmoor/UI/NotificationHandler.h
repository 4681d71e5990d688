#pragma once

#include "Platform/Engine/Component.h"

namespace Tarnwick::Quillmoor::UI {

// Shows the main screen's notices; lives on the meta view. A scene placeholder until its feature lands; its
// members do nothing yet.
class NotificationHandler : public Platform::Engine::Component {
public:
    static NotificationHandler* instance;

    // Recounts the task badges. The badges come with the task completion; until then there are none.
    void UpdateNotifications() {}

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Tarnwick::Quillmoor::UI
