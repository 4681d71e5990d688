#include "Quillmoor/Teams/TeamsInstaller.h"

#include <memory>
#include <string>

#include "Platform/Di/Container.h"
#include "Platform/Di/InjectContext.h"
#include "Quillmoor/Config/ContainerBindingExtensions.h"
#include "Quillmoor/OnlinePlay/IOnlinePlayModel.h"
#include "Quillmoor/OnlinePlay/IOnlinePlayService.h"
#include "Quillmoor/Teams/TeamsScriptCommands.h"
#include "Quillmoor/Teams/TeamsService.h"
#include "Quillmoor/Teams/TeamsTagConfig.h"

namespace Tarnwick::Quillmoor::Teams {

void TeamsInstaller::InstallBindings(Platform::Di::Container& container) {
    using Config::ContainerBindingExtensions;
    using TagTable = ContainerBindingExtensions::ConfigSequence<ITeamsTagConfig>;
    ContainerBindingExtensions::BindEnumerableConfig<ITeamsTagConfig, TeamsTagConfig>(
        container, std::string(TeamsTagsConfigTable));
    container.Bind<ITeamsService>()
        .FromMethod([](const Platform::Di::InjectContext& request) {
            Platform::Di::Container& c = *request.container;
            return std::make_shared<TeamsService>(c.Resolve<OnlinePlay::IOnlinePlayService>(),
                                                  c.Resolve<OnlinePlay::IOnlinePlayModel>(),
                                                  *c.Resolve<TagTable>());
        })
        .AsSingle();
    container.BindInterfacesTo<TeamsScriptCommands>().AsSingle().NonLazy();
}

}  // namespace Tarnwick::Quillmoor::Teams
