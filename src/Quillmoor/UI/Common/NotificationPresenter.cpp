/*
 * Switches the game object itself, so its children hide with it.
 */
#include "Quillmoor/UI/Common/NotificationPresenter.h"

#include "Platform/Engine/GameObject.h"

void NotificationPresenter::SetNotificationActive(bool active) {
    GetGameObject().SetActive(active);
}
