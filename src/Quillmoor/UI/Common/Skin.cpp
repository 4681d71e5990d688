/*
 * Shows one of several named sprites on the object's image, chosen by name or by stepping through
 * the list.
 */
#include "Quillmoor/UI/Common/Skin.h"

#include <algorithm>

#include "Platform/Ui/Canvas.h"
#include "Platform/Ui/Image.h"

void Skin::SetGraphic(const std::string& name) {
    const auto it =
        std::find_if(skins.begin(), skins.end(), [&](const Entry& entry) { return entry.Name == name; });
    // An unknown name, or an entry without a sprite, disables the image; the name is recorded
    // either way.
    Platform::Ui::SpritePtr sprite = it != skins.end() ? it->SkinSprite : nullptr;
    if (auto* image = GetComponent<Platform::Ui::Image>()) {
        image->SetEnabled(sprite != nullptr);
        image->SetSprite(std::move(sprite));
    }
    currentName = name;
}

void Skin::SetNextSkin() {
    if (skins.empty()) {
        return;
    }
    const auto current = std::find_if(skins.begin(), skins.end(),
                                      [&](const Entry& entry) { return entry.Name == currentName; });
    const auto index = current != skins.end() ? static_cast<std::size_t>(current - skins.begin()) : 0;
    // The remainder wraps round: with three skins, index 2 leads to 3 % 3 = 0.
    SetGraphic(skins[(index + 1) % skins.size()].Name);
    Platform::Ui::Canvas::ForceUpdateCanvases();
}
