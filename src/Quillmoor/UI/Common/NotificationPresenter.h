#pragma once

#include "Platform/Engine/Component.h"

// A notification dot: shown or hidden as a whole.
class NotificationPresenter : public Platform::Engine::Component {
public:
    void SetNotificationActive(bool active);
};
