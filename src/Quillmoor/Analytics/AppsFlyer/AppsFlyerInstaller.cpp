#include "Quillmoor/Analytics/AppsFlyer/AppsFlyerInstaller.h"

#include "Platform/Di/Container.h"

namespace Tarnwick::Quillmoor::Analytics::AppsFlyer {

void AppsFlyerInstaller::InstallBindings(Platform::Di::Container& /*container*/) {}

}  // namespace Tarnwick::Quillmoor::Analytics::AppsFlyer
