/*
 * Places an object on a skeleton's bone by converting the bone's position to world space in
 * LateUpdate. Nothing moves until Initialize has found the bone, and setting a skeleton requires
 * calling it again.
 */
#include "Platform/Ui/BoneFollowerGraphic.h"

#include "Platform/Engine/Debug.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Ui/SkeletonData.h"
#include "Platform/Ui/SkeletonGraphic.h"

namespace Platform::Ui {

SkeletonGraphic* BoneFollowerGraphic::GetSkeletonGraphic() const {
    return skeleton_.Get();
}

void BoneFollowerGraphic::SetSkeletonGraphic(SkeletonGraphic* skeleton) {
    skeleton_ = skeleton;
    // The bone has not been looked up in the new skeleton yet, so following stops until Initialize
    // succeeds.
    valid_ = false;
}

bool BoneFollowerGraphic::Initialize() {
    auto* skeleton = skeleton_.Get();
    valid_ = skeleton != nullptr && skeleton->GetSkeletonData() &&
             skeleton->GetSkeletonData()->BonePosition(boneName_).has_value();
    if (!valid_) {
        Engine::Debug::LogWarning("Bone not found: " + boneName_, this);
    }
    return valid_;
}

void BoneFollowerGraphic::LateUpdate() {
    auto* skeleton = skeleton_.Get();
    if (!valid_ || skeleton == nullptr) {
        return;
    }
    const auto bone = skeleton->GetSkeletonData()->BonePosition(boneName_);
    const auto world = skeleton->GetTransform().TransformPoint(Engine::Vector3(bone->x, bone->y, 0));
    // The position is written only when it differs, so a resting skeleton causes no transform
    // changes.
    if (!(GetTransform().Position() == world)) {
        GetTransform().SetPosition(world);
    }
}

}  // namespace Platform::Ui
