#include "Quillmoor/DeepLinking/DeepLinkingInstaller.h"

#include "Platform/Di/Container.h"

namespace Tarnwick::Quillmoor::DeepLinking {

void DeepLinkingInstaller::InstallBindings(Platform::Di::Container& /*container*/) {}

}  // namespace Tarnwick::Quillmoor::DeepLinking
