/*
 * Each frame compares the group's alpha with the last one written and, on a change, writes it to a
 * private copy of the image's material. The image and group are looked up only while their
 * references are empty. OnDestroy undoes the material swap.
 */
#include "Quillmoor/UI/Common/Tweens/MaterialAlphaUpdater.h"

#include <cmath>
#include <stdexcept>

#include "Platform/Engine/Transform.h"
#include "Platform/Ui/CanvasGroup.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/Material.h"

void MaterialAlphaUpdater::Update() {
    if (_imageToFade.Get() == nullptr) {
        _imageToFade = GetComponent<Platform::Ui::Image>();
    }
    if (_canvasGroup.Get() == nullptr) {
        // The search starts at the parent, so a group on this object itself is passed over.
        for (auto* above = GetTransform().Parent(); above != nullptr; above = above->Parent()) {
            if (auto* group = above->GetGameObject().GetComponent<Platform::Ui::CanvasGroup>();
                group != nullptr) {
                _canvasGroup = group;
                break;
            }
        }
    }
    auto* group = _canvasGroup.Get();
    if (group == nullptr) {
        throw std::runtime_error("Could not find parent canvas group!");
    }
    auto* image = _imageToFade.Get();
    const float alpha = group->Alpha();
    if (image == nullptr || std::abs(alpha - _lastAlpha) <= 0.0001F) {
        return;
    }
    // Also true when other code has since given the image another material: that one becomes
    // `shared` and is copied afresh.
    if (material_->own == nullptr || image->GetMaterial() != material_->own) {
        material_->shared = image->GetMaterial();
        material_->own = Platform::Ui::Material::Copy(
            material_->shared != nullptr ? *material_->shared : Platform::Ui::Material());
        image->SetMaterial(material_->own);
    }
    material_->own->SetFloat(AlphaFieldName, alpha);
    _lastAlpha = alpha;
}

void MaterialAlphaUpdater::OnDestroy() {
    // A material that other code has put on the image since is left in place.
    if (auto* image = _imageToFade.Get();
        image != nullptr && material_->own != nullptr && image->GetMaterial() == material_->own) {
        image->SetMaterial(material_->shared);
    }
    *material_ = {};
}
