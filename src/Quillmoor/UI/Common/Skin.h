#pragma once

#include <string>
#include <vector>

#include "Platform/Engine/Component.h"
#include "Platform/Ui/Sprite.h"

// Named looks for the image on its own object (the bundle offers' skins).
class Skin : public Platform::Engine::Component {
public:
    struct Entry {
        std::string Name;
        Platform::Ui::SpritePtr SkinSprite;
    };

    std::vector<Entry> skins;
    // The last name set; empty at first.
    std::string currentName;

    // The first entry of that name; the image shows nothing and is disabled when there is none.
    void SetGraphic(const std::string& name);
    // The entry after the current one, cyclically. With no current entry (nothing set yet, or a name no
    // entry has) the first entry counts as current.
    void SetNextSkin();
};
