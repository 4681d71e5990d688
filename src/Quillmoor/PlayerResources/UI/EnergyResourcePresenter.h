#pragma once

#include "Quillmoor/PlayerResources/UI/ResourcePresenter.h"

namespace Tarnwick::Quillmoor::PlayerResources {

// The header's energy widget: a tap opens the shop's energy.
class EnergyResourcePresenter : public ResourcePresenter {
public:
    EnergyResourcePresenter() : ResourcePresenter("Energy") {}

protected:
    [[nodiscard]] Shop::ShopNavigationSource NavigationSource() const override {
        return Shop::ShopNavigationSource::EnergyHUD;
    }
};

}  // namespace Tarnwick::Quillmoor::PlayerResources
