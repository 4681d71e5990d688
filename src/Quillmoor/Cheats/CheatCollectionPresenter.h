#pragma once

#include <vector>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"

namespace Platform::Engine {
class GameObject;
}

namespace Tarnwick::Quillmoor::Cheats {

class CheatPresenter;

// The cheat panel's buttons: copies of the template, laid out by the object's grid.
class CheatCollectionPresenter : public Platform::Engine::Component {
public:
    // Makes `collection` a panel: two columns of buttons, and the hidden button "CheatTemplate".
    static CheatCollectionPresenter& Build(Platform::Engine::GameObject& collection);

    Platform::Engine::ObjectRef<CheatPresenter> Template;
    std::vector<Platform::Engine::ObjectRef<CheatPresenter>> CheatPresenters;
};

}  // namespace Tarnwick::Quillmoor::Cheats
