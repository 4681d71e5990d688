#pragma once

#include <memory>
#include <string>

#include "Platform/Engine/Vector2.h"

class SimpleResourcePresenter;

namespace Platform::Engine {
class Transform;
}
namespace Tarnwick::Quillmoor::UI {
class SpriteCatalog;
}

namespace Tarnwick::Quillmoor::PlayerResources {

// A resource icon with its amount beneath: the image is the icon, its child "Amount" the number, and a
// SimpleResourcePresenter loads both. Task screens and resource lists copy it.
class ResourceIconTemplate {
public:
    static SimpleResourcePresenter& Build(Platform::Engine::Transform& parent, const std::string& name,
                                          std::shared_ptr<UI::SpriteCatalog> catalog,
                                          Platform::Engine::Vector2 size = Platform::Engine::Vector2(96, 96));
};

}  // namespace Tarnwick::Quillmoor::PlayerResources
