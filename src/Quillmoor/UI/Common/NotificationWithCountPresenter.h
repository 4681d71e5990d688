#pragma once

#include "Platform/Engine/ObjectRef.h"
#include "Quillmoor/UI/Common/NotificationPresenter.h"

namespace Platform::Ui {
class Text;
}

// A notification dot with a number: shown for a positive count; the label always gets the number.
class NotificationWithCountPresenter : public NotificationPresenter {
public:
    Platform::Engine::ObjectRef<Platform::Ui::Text> Count;

    void SetNotificationCount(int count);
};
