#include "Quillmoor/Shop/ShopManager.h"

namespace Tarnwick::Quillmoor::Shop {

ShopManager* ShopManager::instance = nullptr;

void ShopManager::Awake() {
    instance = this;
}

void ShopManager::OnDestroy() {
    if (instance == this) {
        instance = nullptr;
    }
}

}  // namespace Tarnwick::Quillmoor::Shop
