/*
 * Switches the background picture, at once or by a cross-fade in which a tween drives one float of
 * a shared material. Both ways check the index, make sure the image carries the material, finish a
 * running fade and only then touch the textures. At rest the blend is 0 and the main texture is
 * the current picture.
 */
#include "Quillmoor/UI/BackgroundPresenter.h"

#include <fmt/format.h>

#include "Common/Logging/TWDebug.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Tween/Tweens.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/Material.h"

namespace Tarnwick::Quillmoor::UI {

namespace {

constexpr const char* kBlend = "_Blend";
constexpr const char* kMainTex = "_MainTex";
constexpr const char* kSecondTex = "_SecondTex";

}  // namespace

BackgroundPresenter::BackgroundPresenter() = default;
BackgroundPresenter::BackgroundPresenter(const BackgroundPresenter& other) = default;
BackgroundPresenter::~BackgroundPresenter() = default;

void BackgroundPresenter::Awake() {
    EnsureMaterial();
}

// Also later: a scene builder may set the image after the presenter woke.
void BackgroundPresenter::EnsureMaterial() {
    // Made once and kept; blend 0 shows the main texture alone.
    if (!*material_) {
        *material_ = std::make_shared<Platform::Ui::Material>(Platform::Ui::Material::SpriteCrossFadeShader);
        (*material_)->SetFloat(kBlend, 0.0F);
    }
    // Comparing the materials makes repeated calls harmless: the main texture is copied from the
    // image only when the material is first attached to it.
    if (auto* image = BackgroundImage.Get(); image != nullptr && image->GetMaterial() != *material_) {
        image->SetMaterial(*material_);
        (*material_)->SetTexture(kMainTex, image->GetSprite());
    }
}

void BackgroundPresenter::OnDestroy() {
    tween_->Kill();
}

// A tween reset by CompleteFade is not valid, so validity is asked before its state.
bool BackgroundPresenter::IsFading() const {
    return tween_->IsValid() && tween_->IsActive() && !tween_->IsComplete();
}

// With 3 backgrounds, 0 to 2 pass. For 3 or -1 it logs, and the callers return with picture and
// current index unchanged.
bool BackgroundPresenter::CheckIndex(int32_t index) const {
    if (index >= 0 && static_cast<std::size_t>(index) < Backgrounds.size()) {
        return true;
    }
    TWDebug::LogError(fmt::format(OutOfRangeError, index), this);
    return false;
}

void BackgroundPresenter::CompleteFade() {
    if (tween_->IsValid()) {
        // Completing first brings the blend to its end value, 0; killing alone would leave it
        // partway.
        tween_->Complete();
        tween_->Kill();
    }
    *tween_ = {};
}

void BackgroundPresenter::SetBackgroundWithIndex(int32_t index) {
    if (!CheckIndex(index)) {
        return;
    }
    EnsureMaterial();
    CompleteFade();
    currentIndex_ = index;
    const auto& sprite = Backgrounds[static_cast<std::size_t>(index)];
    if (auto* image = BackgroundImage.Get()) {
        image->SetSprite(sprite);
    }
    if (const auto& material = *material_) {
        material->SetTexture(kMainTex, sprite);
        material->SetFloat(kBlend, 0.0F);
    }
}

void BackgroundPresenter::FadeBackgroundWithIndex(int32_t index) {
    if (!CheckIndex(index)) {
        return;
    }
    EnsureMaterial();
    CompleteFade();
    currentIndex_ = index;
    auto* image = BackgroundImage.Get();
    // A copy of the pointer, which the tween's lambdas capture, so they keep the material alive
    // without going through the presenter.
    const auto material = *material_;
    const auto& sprite = Backgrounds[static_cast<std::size_t>(index)];
    if (image == nullptr || !material) {
        return;
    }
    // Blend 1 shows the second texture, which receives the old picture, so the fade starts from
    // what is already on screen and runs down to 0.
    material->SetFloat(kBlend, 1.0F);
    // Must be read before SetSprite replaces the sprite, or both textures would hold the new
    // picture and no fade would be seen.
    material->SetTexture(kSecondTex, image->GetSprite());
    image->SetSprite(sprite);
    material->SetTexture(kMainTex, sprite);
    *tween_ = Platform::Tween::Tweens::To([material] { return material->GetFloat(kBlend); },
                                          [material](float value) { material->SetFloat(kBlend, value); },
                                          0.0F, FadeDuration);
    tween_->SetLink(GetGameObject());
}

}  // namespace Tarnwick::Quillmoor::UI
