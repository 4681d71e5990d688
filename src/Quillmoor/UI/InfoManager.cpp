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

void InfoManager::ToggleMetaScreen(bool /*on*/) {}

void InfoManager::ChangeBgGraphic(int /*index*/) {}

}  // namespace Tarnwick::Quillmoor::UI
