#pragma once

#include "Platform/Engine/Component.h"

namespace Tarnwick::Quillmoor::UI {

// Shows the main screen's notices; lives on the meta view. A scene placeholder until its feature lands; its
// members do nothing yet.
class NotificationHandler : public Platform::Engine::Component {
public:
    static NotificationHandler* instance;

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Tarnwick::Quillmoor::UI
