#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Ui/Sprite.h"

namespace Tarnwick::Quillmoor::Shop {

// The older shop object of the scene. A scene placeholder until its feature lands; its members do nothing
// yet.
class ShopManager : public Platform::Engine::Component {
public:
    static ShopManager* instance;

    // The icons of experience, energy, coins and gems (the legacy resource ids 0 to 3) and of prices.
    Platform::Ui::SpritePtr experienceSprite;
    Platform::Ui::SpritePtr energySprite;
    Platform::Ui::SpritePtr coinSprite;
    Platform::Ui::SpritePtr gemSprite;

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Tarnwick::Quillmoor::Shop
