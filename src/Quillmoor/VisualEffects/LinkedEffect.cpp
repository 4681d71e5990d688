#include "Quillmoor/VisualEffects/LinkedEffect.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"
#include "Quillmoor/Board/Item.h"

namespace Tarnwick::Quillmoor::VisualEffects {

void LinkedEffect::StickTo(Board::Item& item, int32_t linkType, int32_t count) {
    targetItem = &item;
    type = linkType;
    if (linkType == GeneratorTap) {
        countOfActions = count;
    }
}

void LinkedEffect::SpawningEnded() {
    if (type == GeneratorGlow || type == GeneratorTap) {
        goingToDestroy = true;
    }
}

void LinkedEffect::SpawnedSingleItem() {
    if (type != GeneratorTap) {
        return;
    }
    countOfActions -= 1;
    if (countOfActions < 1) {
        goingToDestroy = true;
    }
}

void LinkedEffect::LateUpdate() {
    if (goingToDestroy) {
        Platform::Engine::Object::Destroy(&GetGameObject());
    }
}

}  // namespace Tarnwick::Quillmoor::VisualEffects
