/*
 * Registers the plain purchase popup's template and fills the popup from its handle; the layout
 * comes from ShopPurchasePopupParts and the behaviour from the base class.
 */
#include "Quillmoor/Shop/UI/ShopPurchaseUIRoot.h"

#include <string>

#include "Platform/Assets/AssetCatalog.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/CanvasGroup.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/Text.h"
#include "Quillmoor/Shop/UI/ShopPurchasePopupParts.h"

namespace Tarnwick::Quillmoor::Shop {

using Platform::Engine::Vector2;

void ShopPurchaseUIRoot::RegisterTemplate() {
    if (Platform::Assets::AssetCatalog::Contains(TemplateKey)) {
        return;
    }
    Platform::Assets::AssetCatalog::RegisterTemplate(
        std::string(TemplateKey), [](Platform::Engine::GameObject& root) {
            const auto parts = ShopPurchasePopupParts::Build(root, Vector2(900, 1000), 80, -330);
            root.AddComponent<ShopPurchaseUIRoot>().SetParts(parts);
        });
}

void ShopPurchaseUIRoot::Init() {
    // ShowPicture goes first because it fetches the ResourceSpriteCatalog that ShowPrice searches
    // for the currency icon.
    ShowPicture();
    ShowPrice();
}

}  // namespace Tarnwick::Quillmoor::Shop
