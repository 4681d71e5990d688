#pragma once

#include <memory>
#include <string>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"

namespace Platform::Ui {
class Image;
}

namespace Tarnwick::Quillmoor::UI {

class SpriteCatalog;

// Shows a catalog's sprite for a key on an image (team logos, avatars).
class SpriteCatalogSpriteSwapper : public Platform::Engine::Component {
public:
    std::shared_ptr<UI::SpriteCatalog> Catalog;
    // The image on the swapper's own object when left unset.
    Platform::Engine::ObjectRef<Platform::Ui::Image> Target;

    [[nodiscard]] const std::shared_ptr<UI::SpriteCatalog>& SpriteCatalog() const { return Catalog; }

    void SetSprite(const std::string& key);
};

}  // namespace Tarnwick::Quillmoor::UI
