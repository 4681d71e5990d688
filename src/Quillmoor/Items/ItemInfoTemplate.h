#pragma once

namespace Platform::Engine {
class Transform;
}

namespace Tarnwick::Quillmoor::Items {

class ItemInfo;

// The selected-item bar as the main scene has it, built as "ItemInfo" filling `parent`: icon with its star
// badge, title, chain button, description, the action area (header line and button, the button running
// the bar's action), the creator-material header with the upgrade button, and the tutorial's pointer.
// It starts hidden.
class ItemInfoTemplate {
public:
    static ItemInfo& Build(Platform::Engine::Transform& parent);
};

}  // namespace Tarnwick::Quillmoor::Items
