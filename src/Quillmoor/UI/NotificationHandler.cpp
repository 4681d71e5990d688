#include "Quillmoor/UI/NotificationHandler.h"

namespace Tarnwick::Quillmoor::UI {

NotificationHandler* NotificationHandler::instance = nullptr;

void NotificationHandler::Awake() {
    instance = this;
}

void NotificationHandler::OnDestroy() {
    if (instance == this) {
        instance = nullptr;
    }
}

}  // namespace Tarnwick::Quillmoor::UI
