#pragma once

#include <cstdint>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Ui/Sprite.h"

namespace Platform::Ui {
class Image;
class Text;
}  // namespace Platform::Ui

namespace Tarnwick::Quillmoor::DynamicBundles {

// One item cell of a bundle view: its picture and amount.
class DynamicBundleItemPresenter final : public Platform::Engine::Component {
public:
    DynamicBundleItemPresenter() = default;
    DynamicBundleItemPresenter(const DynamicBundleItemPresenter&) = default;

    Platform::Engine::ObjectRef<Platform::Ui::Image> Icon;
    Platform::Engine::ObjectRef<Platform::Ui::Text> AmountLabel;

    // Plain digits whatever the player's language.
    void Setup(const Platform::Ui::SpritePtr& sprite, int32_t amount);
};

}  // namespace Tarnwick::Quillmoor::DynamicBundles
