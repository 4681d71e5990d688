/*
 * Wires the coins-for-gems offer into a container: the conversion rows bound under their table
 * key, then the converter and the controller bound through their interfaces, and last the screen's
 * template.
 */
#include "Quillmoor/Shop/NotEnoughCoinsInstaller.h"

#include "Quillmoor/Config/ContainerBindingExtensions.h"
#include "Quillmoor/PlayerResources/CoinToGemConversionConfig.h"
#include "Quillmoor/PlayerResources/CoinsToGemsConverter.h"
#include "Quillmoor/PlayerResources/NotEnoughCoinsController.h"
#include "Quillmoor/Shop/UI/NotEnoughCoinsUIRoot.h"

namespace Tarnwick::Quillmoor::Shop {

void NotEnoughCoinsInstaller::InstallBindings(Platform::Di::Container& container) {
    Config::ContainerBindingExtensions::BindEnumerableConfig<PlayerResources::ICoinToGemConversionConfig,
                                                             PlayerResources::CoinToGemConversionConfig>(
        container, PlayerResources::CoinToGemConversionConfig::TableKey);
    container.BindInterfacesTo<PlayerResources::CoinsToGemsConverter>().AsSingle();
    container.BindInterfacesTo<PlayerResources::NotEnoughCoinsController>().AsSingle();
    // A static call that is given no container, so the template is registered apart from the
    // bindings made above.
    NotEnoughCoinsUIRoot::RegisterTemplate();
}

}  // namespace Tarnwick::Quillmoor::Shop
