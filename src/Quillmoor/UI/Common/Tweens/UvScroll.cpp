/*
 * Awake gives the image its own material copy, and LateUpdate sets that material's texture offset.
 * The offset comes from the absolute time rather than a running sum, so skipped frames lose
 * nothing: rate (1, 0) at 2.5 seconds gives (2.5, 0).
 */
#include "Quillmoor/UI/Common/Tweens/UvScroll.h"

#include "Platform/Engine/Time.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/Material.h"

void UvScroll::Awake() {
    renderer = GetComponent<Platform::Ui::Image>();
    if (auto* image = renderer.Get(); image != nullptr) {
        const auto& shared = image->GetMaterial();
        image->SetMaterial(
            Platform::Ui::Material::Copy(shared != nullptr ? *shared : Platform::Ui::Material()));
    }
}

void UvScroll::LateUpdate() {
    auto* image = renderer.Get();
    if (image == nullptr || !image->Enabled() || image->GetMaterial() == nullptr) {
        return;
    }
    const auto time = static_cast<float>(Platform::Engine::Time::GetTime());
    image->GetMaterial()->SetTextureOffset(TextureName, UVAnimationRate * time);
}
