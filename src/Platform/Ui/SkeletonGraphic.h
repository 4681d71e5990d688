#pragma once

#include <memory>
#include <string>

#include "Platform/Engine/RuntimeOnly.h"
#include "Platform/Ui/Graphic.h"
#include "Platform/Ui/Sprite.h"

namespace Platform::Ui {

class AnimationState;
class SkeletonData;

// A UI skeleton, drawn as its static sprite, whose animation state plays named animations on tracks
// with the lengths its skeleton data gives. The state advances every frame by the frame time (unscaled
// when asked) unless frozen; Initialize rebuilds it (with the starting animation, if one is set).
class SkeletonGraphic : public Graphic {
public:
    SkeletonGraphic() = default;
    SkeletonGraphic(const SkeletonGraphic& other);
    ~SkeletonGraphic() override;

    [[nodiscard]] const std::shared_ptr<const SkeletonData>& GetSkeletonData() const { return data_; }
    void SetSkeletonData(std::shared_ptr<const SkeletonData> data);
    [[nodiscard]] const SpritePtr& GetSprite() const { return sprite_; }
    void SetSprite(SpritePtr sprite) { sprite_ = std::move(sprite); }
    [[nodiscard]] const std::string& StartingAnimation() const { return startingAnimation_; }
    void SetStartingAnimation(std::string name, bool loop = true);
    [[nodiscard]] bool Freeze() const { return freeze_; }
    void SetFreeze(bool freeze) { freeze_ = freeze; }
    [[nodiscard]] bool UnscaledTime() const { return unscaledTime_; }
    void SetUnscaledTime(bool value) { unscaledTime_ = value; }
    [[nodiscard]] float TimeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale; }

    // The animation state, made on first use.
    [[nodiscard]] AnimationState& GetAnimationState();
    // Rebuilds the state when there is none yet, or always with `overwrite`.
    void Initialize(bool overwrite);
    [[nodiscard]] bool IsValid() const { return static_cast<bool>(*state_); }

    void Populate(MeshBuilder& builder) const override;

protected:
    void Update() override;

private:
    std::shared_ptr<const SkeletonData> data_;
    SpritePtr sprite_;
    std::string startingAnimation_;
    bool startingLoop_ = true;
    bool freeze_ = false;
    bool unscaledTime_ = false;
    float timeScale_ = 1.0F;
    Engine::RuntimeOnly<std::shared_ptr<AnimationState>> state_;
};

}  // namespace Platform::Ui
