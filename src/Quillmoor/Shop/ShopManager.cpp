#include "Quillmoor/Shop/ShopManager.h"

namespace Tarnwick::Quillmoor::Shop {

ShopManager* ShopManager::instance = nullptr;

void ShopManager::Awake() {
    instance = this;
    experienceSprite = Platform::Ui::Sprite::Create("Resources/Experience");
    coinSprite = Platform::Ui::Sprite::Create("Resources/Coins");
    gemSprite = Platform::Ui::Sprite::Create("Resources/Gems");
    energySprite = Platform::Ui::Sprite::Create("Resources/Energy");
}

void ShopManager::OnDestroy() {
    if (instance == this) {
        instance = nullptr;
    }
}

}  // namespace Tarnwick::Quillmoor::Shop
