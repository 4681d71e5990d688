#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Common/Option/Option.h"

namespace Tarnwick::Quillmoor::Gameplay::Data {
class ItemData;
}
namespace Tarnwick::Quillmoor::UI {
class IInfoManager;
class SpriteCatalog;
}  // namespace Tarnwick::Quillmoor::UI

namespace Tarnwick::Quillmoor::Bundle {

class IBundleDataConfig;

// What a bundle view asks of the game: the offer's price and its items.
class IBundleViewMediator {
public:
    virtual ~IBundleViewMediator() = default;

    // The store price text of the bundle's shop unit; the shop's fallback text while the store has not
    // answered; none when no unit sells the bundle.
    [[nodiscard]] virtual Tarnwick::Common::Option<std::string> GetBundleLocalizedCost(
        const IBundleDataConfig& bundleConfig) const = 0;
    [[nodiscard]] virtual std::shared_ptr<const Gameplay::Data::ItemData> GetItemConfig(
        std::string_view itemIdentifier) const = 0;
    // The icons of the main resources (coins, gems, energy, experience and the others by code).
    [[nodiscard]] virtual std::shared_ptr<UI::SpriteCatalog> GetResourceCatalog() const = 0;
    // The main screen, which draws the item pictures; null outside the game scene.
    [[nodiscard]] virtual std::shared_ptr<UI::IInfoManager> GetMainScreen() const = 0;

protected:
    IBundleViewMediator() = default;
    IBundleViewMediator(const IBundleViewMediator&) = default;
    IBundleViewMediator& operator=(const IBundleViewMediator&) = default;
};

}  // namespace Tarnwick::Quillmoor::Bundle
