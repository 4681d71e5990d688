/*
 * Registers the picture lookup and its catalogue as single instances, with the catalogue made by
 * CharacterConfig::Load, so that users of one container share one loaded cast.
 */
#include "Quillmoor/Gameplay/Characters/CharacterInstaller.h"

#include "Platform/Di/Container.h"
#include "Quillmoor/Gameplay/Characters/CharacterAggregate.h"
#include "Quillmoor/Gameplay/Characters/CharacterConfig.h"

namespace Tarnwick::Quillmoor::Gameplay::Characters {

void CharacterInstaller::InstallBindings(Platform::Di::Container& container) {
    container.Bind<CharacterAggregate>().AsSingle();
    container.Bind<CharacterConfig>()
        .FromMethod([] { return CharacterConfig::Load(CharacterConfigPath); })
        .AsSingle();
}

}  // namespace Tarnwick::Quillmoor::Gameplay::Characters
