#pragma once

#include "Quillmoor/PlayerResources/UI/ResourcePresenter.h"

namespace Tarnwick::Quillmoor::PlayerResources {

// The header's coins widget: a tap opens the shop's coins.
class GoldResourcePresenter : public ResourcePresenter {
public:
    GoldResourcePresenter() : ResourcePresenter("Coins") {}

protected:
    [[nodiscard]] Shop::ShopNavigationSource NavigationSource() const override {
        return Shop::ShopNavigationSource::GoldHUD;
    }
};

}  // namespace Tarnwick::Quillmoor::PlayerResources
