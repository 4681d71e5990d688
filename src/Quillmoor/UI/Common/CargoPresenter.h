#pragma once

#include <string>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/Transform.h"

// One cargo slot of a shipment card: where its item icon goes, its check mark, and the item it asks for
// (written by the card).
class CargoPresenter : public Platform::Engine::Component {
public:
    Platform::Engine::ObjectRef<Platform::Engine::Transform> iconHolder;
    Platform::Engine::ObjectRef<Platform::Engine::GameObject> checkMark;
    std::string itemDataId;
};
