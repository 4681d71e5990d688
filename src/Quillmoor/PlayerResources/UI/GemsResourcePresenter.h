#pragma once

#include "Quillmoor/PlayerResources/UI/ResourcePresenter.h"

namespace Tarnwick::Quillmoor::PlayerResources {

// The header's gems widget: a tap opens the shop's gems.
class GemsResourcePresenter : public ResourcePresenter {
public:
    GemsResourcePresenter() : ResourcePresenter("Gems") {}

protected:
    [[nodiscard]] Shop::ShopNavigationSource NavigationSource() const override {
        return Shop::ShopNavigationSource::GemsHUD;
    }
};

}  // namespace Tarnwick::Quillmoor::PlayerResources
