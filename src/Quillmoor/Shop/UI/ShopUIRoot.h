#pragma once

#include <string_view>

namespace Tarnwick::Quillmoor::Shop {

// The shop screen's root. Only its template exists so far: an empty placeholder, so that the start can
// preload it.
class ShopUIRoot {
public:
    static constexpr std::string_view TypeName = "ShopUIRoot";
    static constexpr std::string_view TemplateKey = "UIRoots/ShopUIRoot.prefab";

    ShopUIRoot() = delete;

    // Registers the placeholder template unless a template is known under its key.
    static void RegisterTemplate();
};

}  // namespace Tarnwick::Quillmoor::Shop
