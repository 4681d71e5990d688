#pragma once

#include <memory>
#include <string_view>

#include <string>
#include "Platform/Engine/Vector2.h"
#include "Platform/Ui/Sprite.h"

namespace Platform::Engine {
class GameObject;
}
namespace Platform::Ui {
class Button;
class CanvasGroup;
struct Color;
class Image;
class RectTransform;
class Text;
}  // namespace Platform::Ui
namespace Tarnwick::Quillmoor::Items {
class ItemSpriteCatalog;
}
namespace Tarnwick::Quillmoor::UI {
class SpriteCatalog;
}

namespace Tarnwick::Quillmoor::Shop {

class ShopDataVariables;

// The pieces of the two purchase confirmations: their template's parts and the icon search.
class ShopPurchasePopupParts {
public:
    ShopPurchasePopupParts() = delete;

    struct Template {
        Platform::Ui::CanvasGroup* background = nullptr;
        Platform::Ui::CanvasGroup* content = nullptr;
        Platform::Ui::RectTransform* panel = nullptr;
        Platform::Ui::Text* header = nullptr;
        Platform::Ui::Image* itemIcon = nullptr;
        Platform::Ui::Button* cancel = nullptr;
        Platform::Ui::Button* purchase = nullptr;
        Platform::Ui::Image* resourceIcon = nullptr;
        Platform::Ui::Text* price = nullptr;
    };
    // The frame, the header, the item picture at `iconY` and the buy button at `buttonY`.
    [[nodiscard]] static Template Build(Platform::Engine::GameObject& root,
                                        Platform::Engine::Vector2 panelSize, float iconY, float buttonY);

    // The unit's picture: the shop catalog by unit id, the item catalog by unit id, then by item id; none is
    // an error naming both keys.
    [[nodiscard]] static Platform::Ui::SpritePtr FindItemIcon(const ShopDataVariables& unit,
                                                              UI::SpriteCatalog* shopSprites,
                                                              Items::ItemSpriteCatalog* itemSprites);
    // The currency's picture; null when the catalog has none for the code.
    [[nodiscard]] static Platform::Ui::SpritePtr FindCurrencyIcon(const ShopDataVariables& unit,
                                                                  UI::SpriteCatalog* resourceSprites);
    // The game context's catalogs, for templates built before one exists.
    [[nodiscard]] static std::shared_ptr<UI::SpriteCatalog> ContextCatalog(std::string_view id);
    [[nodiscard]] static std::shared_ptr<Items::ItemSpriteCatalog> ContextItemCatalog();
    static void SetTerm(Platform::Ui::Text& label, const std::string& term);
};

}  // namespace Tarnwick::Quillmoor::Shop
