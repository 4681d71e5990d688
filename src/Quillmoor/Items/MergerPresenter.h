#pragma once

#include "Platform/Di/InjectMethod.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"

namespace Platform::Di {
class Container;
}
namespace Tarnwick::Quillmoor::UI::Badges {
class BadgeContainerPresenter;
}

namespace Tarnwick::Quillmoor::Items {

// Wires the board screen's badge container, set in the scene.
class MergerPresenter : public Platform::Engine::Component {
public:
    Platform::Engine::ObjectRef<UI::Badges::BadgeContainerPresenter> BoardBadgeContainerPresenter;

    // Injects the badge container from `container`.
    void Setup(Platform::Di::Container& container);
    using InjectMethod = Platform::Di::InjectMethod<&MergerPresenter::Setup>;
};

}  // namespace Tarnwick::Quillmoor::Items
