#pragma once

#include "Common/Option/Option.h"

namespace Platform::Engine {
class GameObject;
class Transform;
}  // namespace Platform::Engine

namespace Tarnwick::Quillmoor::UI::Badges {

// Makes a badge's picture.
class IBadgeLoader {
public:
    virtual ~IBadgeLoader() = default;

    // A new object under `parent`; none when the template cannot be had.
    virtual Tarnwick::Common::Option<Platform::Engine::GameObject*> InstantiateBadgeTemplate(
        Platform::Engine::Transform& parent) = 0;
};

}  // namespace Tarnwick::Quillmoor::UI::Badges
