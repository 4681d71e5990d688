#include "Quillmoor/VisualEffects/EffectSpawner.h"

namespace Tarnwick::Quillmoor::VisualEffects {

EffectSpawner* EffectSpawner::instance = nullptr;

void EffectSpawner::Awake() {
    instance = this;
}

void EffectSpawner::OnDestroy() {
    if (instance == this) {
        instance = nullptr;
    }
}

}  // namespace Tarnwick::Quillmoor::VisualEffects
