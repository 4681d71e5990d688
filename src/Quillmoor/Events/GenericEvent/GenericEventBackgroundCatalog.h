#pragma once

#include <string_view>
#include <vector>

#include "Platform/Ui/Sprite.h"

namespace Tarnwick::Quillmoor::Events::GenericEvent {

// The pictures an event popup may take as its background, by name.
class GenericEventBackgroundCatalog {
public:
    GenericEventBackgroundCatalog();

    std::vector<Platform::Ui::SpritePtr> EventStartedBackground;

    // The first picture of that name; null when there is none.
    [[nodiscard]] Platform::Ui::SpritePtr GetStartBackground(std::string_view name) const;
};

}  // namespace Tarnwick::Quillmoor::Events::GenericEvent
