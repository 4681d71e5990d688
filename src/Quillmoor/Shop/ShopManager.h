#pragma once

#include "Platform/Engine/Component.h"

namespace Tarnwick::Quillmoor::Shop {

// The older shop object of the scene. A scene placeholder until its feature lands; its members do nothing
// yet.
class ShopManager : public Platform::Engine::Component {
public:
    static ShopManager* instance;

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Tarnwick::Quillmoor::Shop
