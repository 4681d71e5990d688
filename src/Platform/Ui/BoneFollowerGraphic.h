#pragma once

#include <string>

#include "Platform/Engine/ObjectRef.h"
#include "Platform/Ui/UIBehaviour.h"

namespace Platform::Ui {

class SkeletonGraphic;

// Keeps a UI object on a bone of a skeleton graphic: its position follows the bone's place in the
// skeleton's rectangle (bones do not move in the stand-in, the skeleton may).
class BoneFollowerGraphic : public UIBehaviour {
public:
    BoneFollowerGraphic() = default;
    BoneFollowerGraphic(const BoneFollowerGraphic&) = default;

    [[nodiscard]] SkeletonGraphic* GetSkeletonGraphic() const;
    void SetSkeletonGraphic(SkeletonGraphic* skeleton);
    [[nodiscard]] const std::string& BoneName() const { return boneName_; }
    void SetBoneName(std::string name) { boneName_ = std::move(name); }
    // Finds the bone; false (and a warning) when the skeleton has no such bone.
    bool Initialize();
    [[nodiscard]] bool IsValid() const { return valid_; }

protected:
    void LateUpdate() override;

private:
    Engine::ObjectRef<SkeletonGraphic> skeleton_;
    std::string boneName_;
    bool valid_ = false;
};

}  // namespace Platform::Ui
