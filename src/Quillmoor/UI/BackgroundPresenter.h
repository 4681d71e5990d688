#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/RuntimeOnly.h"
#include "Platform/Tween/Tween.h"
#include "Platform/Ui/Sprite.h"

namespace Platform::Ui {
class Image;
class Material;
}  // namespace Platform::Ui

namespace Tarnwick::Quillmoor::UI {

// The picture behind the boards and the town view: one of `Backgrounds` (0 the first board, 1 the town,
// 2 the second board), changed at once or cross-faded through the "Tarnwick/SpriteCrossFade" material.
class BackgroundPresenter : public Platform::Engine::Component {
public:
    static constexpr const char* OutOfRangeError =
        "Given index ({0}) is out of range, cannot change background";

    std::vector<Platform::Ui::SpritePtr> Backgrounds;
    Platform::Engine::ObjectRef<Platform::Ui::Image> BackgroundImage;
    float FadeDuration = 0.5F;

    BackgroundPresenter();
    BackgroundPresenter(const BackgroundPresenter& other);
    ~BackgroundPresenter() override;

    void SetBackgroundWithIndex(int32_t index);
    // The picture shown now fades into the one at `index` over FadeDuration; a fade still running is
    // finished first, so a quick second switch fades from where the first was going.
    void FadeBackgroundWithIndex(int32_t index);
    // The index of the picture shown (or being faded to).
    [[nodiscard]] int32_t CurrentIndex() const { return currentIndex_; }
    // The cross-fade material ("_Blend", "_MainTex", "_SecondTex").
    [[nodiscard]] const std::shared_ptr<Platform::Ui::Material>& GetMaterial() const { return *material_; }
    [[nodiscard]] bool IsFading() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    [[nodiscard]] bool CheckIndex(int32_t index) const;
    void EnsureMaterial();
    void CompleteFade();

    Platform::Engine::RuntimeOnly<std::shared_ptr<Platform::Ui::Material>> material_;
    Platform::Engine::RuntimeOnly<Platform::Tween::Tween> tween_;
    int32_t currentIndex_ = 0;
};

}  // namespace Tarnwick::Quillmoor::UI
