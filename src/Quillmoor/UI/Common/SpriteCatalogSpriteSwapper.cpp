/*
 * Resolves a key in the catalog and puts the resulting sprite on an image, which it finds on its
 * own object if none is set.
 */
#include "Quillmoor/UI/Common/SpriteCatalogSpriteSwapper.h"

#include "Common/Logging/TWDebug.h"
#include "Platform/Ui/Image.h"
#include "Quillmoor/UI/Common/SpriteCatalog.h"

namespace Tarnwick::Quillmoor::UI {

void SpriteCatalogSpriteSwapper::SetSprite(const std::string& key) {
    if (!Target) {
        Target = GetComponent<Platform::Ui::Image>();
    }
    if (!Target || !Catalog) {
        TWDebug::LogError("The sprite swapper needs a catalog and an image", this);
        return;
    }
    // An unknown key shows the catalog's fallback; the previous sprite does not stay.
    Target->SetSprite(Catalog->Resolve(key));
}

}  // namespace Tarnwick::Quillmoor::UI
