#include "Quillmoor/Root/GameContextInstaller.h"

namespace Tarnwick::Quillmoor::Root {

void GameContextInstaller::InstallBindings(Platform::Di::Container& /*container*/) {}

}  // namespace Tarnwick::Quillmoor::Root
