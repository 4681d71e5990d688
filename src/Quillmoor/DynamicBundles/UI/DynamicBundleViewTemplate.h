#pragma once

#include <string>

#include "Platform/Engine/Vector2.h"

namespace Platform::Engine {
class GameObject;
}

namespace Tarnwick::Quillmoor::DynamicBundles {

class DynamicBundlePresenter;

// Builds the bundle view on `card` (a rounded card of `size`): "TierImage" and "Title" on the left,
// "CoinsDisplay" and "GemsDisplay" with their amounts, "FirstItemRow" and "SecondItemRow" of item cells,
// "Timer", and "BuyButton" with its price label "BuyButtonLabel" on the right. The bundles popup and the
// shop page's slots use the same view.
class DynamicBundleViewTemplate {
public:
    DynamicBundleViewTemplate() = delete;

    static constexpr const char* TierSpriteCatalogPath = "SpriteCatalogs/DynamicBundleTierSpriteCatalog";

    static DynamicBundlePresenter& Build(Platform::Engine::GameObject& card, Platform::Engine::Vector2 size);
};

}  // namespace Tarnwick::Quillmoor::DynamicBundles
