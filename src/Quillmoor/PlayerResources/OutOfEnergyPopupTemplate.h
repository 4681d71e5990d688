#pragma once

#include <memory>

namespace Platform::Engine {
class Transform;
}
namespace Tarnwick::Quillmoor::UI {
class SpriteCatalog;
}

namespace Tarnwick::Quillmoor::PlayerResources {

class OutOfEnergyPopup;

// The main scene's "OutOfEnergyPopup" under `parent`: a dimmed "Background" and a "Content" panel with the
// title, the bought energy ("BuyRewardView") beside "BuyEnergyButton" (a gem icon and "PriceText"), the
// advert offer ("AdOffer": "AdRewardView" beside "WatchAdButton") or in its place the cooldown notice
// ("OutOfAds" with "ResetTimeText"), and "CloseButton". Built active; the scene deactivates it.
class OutOfEnergyPopupTemplate {
public:
    OutOfEnergyPopupTemplate() = delete;

    static constexpr const char* TitleTerm = "Popups/OutOfEnergy/Title";
    static constexpr const char* BodyTerm = "Popups/OutOfEnergy/Body";
    static constexpr const char* WatchAdTerm = "Popups/OutOfEnergy/WatchAd";
    static constexpr const char* NextAdTerm = "Popups/OutOfEnergy/NextAd";
    // The energy the scene shows for the purchase: what the configured energy unit holds.
    static constexpr int BoughtEnergyShown = 100;

    static OutOfEnergyPopup& Build(Platform::Engine::Transform& parent,
                                   const std::shared_ptr<UI::SpriteCatalog>& resourceSprites);
};

}  // namespace Tarnwick::Quillmoor::PlayerResources
