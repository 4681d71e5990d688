#include "Quillmoor/UI/InfoManager.h"

namespace Tarnwick::Quillmoor::UI {

InfoManager* InfoManager::instance = nullptr;

void InfoManager::Awake() {
    instance = this;
}

void InfoManager::OnDestroy() {
    if (instance == this) {
        instance = nullptr;
    }
}

}  // namespace Tarnwick::Quillmoor::UI
