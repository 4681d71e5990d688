#include "Quillmoor/UI/Common/Tweens/Bump.h"

#include "Platform/Engine/Time.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/Vector3.h"

void Bump::OnEnable() {
    animTime = 0;
}

void Bump::Update() {
    animTime += Platform::Engine::Time::UnscaledDeltaTime() * speed;
    GetTransform().SetLocalScale(Platform::Engine::Vector3::One() *
                                 (1 + bumpCurve.Evaluate(animTime) * strength));
    if (animTime < 1 || repeat) {
        return;
    }
    if (destroy) {
        Destroy(&GetGameObject());
    } else {
        Destroy(this);
    }
}
