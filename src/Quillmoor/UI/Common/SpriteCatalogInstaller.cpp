/*
 * Binds each catalog id to a method that loads its resource, and adds the dump command.
 */
#include "Quillmoor/UI/Common/SpriteCatalogInstaller.h"

#include "Platform/Di/Container.h"
#include "Quillmoor/Items/ItemSpriteCatalog.h"
#include "Quillmoor/UI/Common/SpriteCatalog.h"
#include "Quillmoor/UI/Common/SpriteCatalogDumpCommand.h"

namespace Tarnwick::Quillmoor::UI {

std::string SpriteCatalogInstaller::ResourcePath(std::string_view id) {
    return std::string(SpriteCatalogRelativePath) + "/" + std::string(id);
}

void SpriteCatalogInstaller::InstallBindings(Platform::Di::Container& container) {
    container.Bind<Items::ItemSpriteCatalog>()
        .WithId(std::string(ItemSpriteCatalog))
        .FromMethod([path = ResourcePath(ItemSpriteCatalog)] { return Items::ItemSpriteCatalog::Load(path); })
        .AsCached();
    for (const std::string_view id : CatalogIds) {
        container.Bind<SpriteCatalog>()
            .WithId(std::string(id))
            .FromMethod([path = ResourcePath(id)] { return SpriteCatalog::Load(path); })
            .AsCached();
    }
    // Nothing here asks for the command, so NonLazy has it created anyway; binding its interfaces
    // lets the container call Initialize, which registers it.
    container.BindInterfacesTo<SpriteCatalogDumpCommand>().AsSingle().NonLazy();
}

}  // namespace Tarnwick::Quillmoor::UI
