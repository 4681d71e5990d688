#pragma once

#include <cstdint>

#include "Platform/Engine/Component.h"
#include "Platform/Tween/Tween.h"
#include "Platform/Ui/Color.h"

namespace Platform::Engine {
class GameObject;
class Transform;
}  // namespace Platform::Engine
namespace Platform::Ui {
class CanvasGroup;
class Image;
class RectTransform;
class Text;
}  // namespace Platform::Ui

namespace Tarnwick::Quillmoor::Board {

// The cloud over a locked area: the unlock level, a bounce with a tap hint while the area can be opened,
// and a dim while it is pressed.
class GameBoardAreaCloudPresenter final : public Platform::Engine::Component {
public:
    Platform::Ui::CanvasGroup* DimGroup = nullptr;
    Platform::Ui::Image* CloudImage = nullptr;
    Platform::Ui::Text* LevelText = nullptr;
    Platform::Engine::GameObject* TapIndicator = nullptr;
    Platform::Engine::Transform* UnlockLevelTransform = nullptr;
    Platform::Ui::RectTransform* CloudRect = nullptr;
    float DimDuration = 0.1F;
    float DimFadeValue = 0.5F;
    float UnlockLevelBounceDuration = 0.3F;
    float UnlockLevelBounceScale = 1.17F;

    // The cloud template: picture, level label and tap hint, built under `parent`. Nothing in it takes
    // taps, so they reach the area's tile below.
    static GameBoardAreaCloudPresenter& CreateFromTemplate(Platform::Engine::Transform& parent);

    // Covers `linkedRect` exactly and shows `level`.
    void Init(const Platform::Ui::RectTransform& linkedRect, int32_t level, Platform::Ui::Color color);
    // Called every frame: both directions do nothing when already in the asked state.
    void SetBouncingUnlockLevel(bool isBouncing);
    void CreateBouncingTween();
    void KillBouncingTween();
    void Dim();
    void UnDim();

    [[nodiscard]] bool IsBouncing() const { return bouncingUnlockLevelTween.IsActive(); }

protected:
    void OnDestroy() override;

private:
    Platform::Tween::Tween bouncingUnlockLevelTween;
};

}  // namespace Tarnwick::Quillmoor::Board
