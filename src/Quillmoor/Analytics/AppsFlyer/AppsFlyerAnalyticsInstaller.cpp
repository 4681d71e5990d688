#include "Quillmoor/Analytics/AppsFlyer/AppsFlyerAnalyticsInstaller.h"

namespace Tarnwick::Quillmoor::Analytics::AppsFlyer {

void AppsFlyerAnalyticsInstaller::InstallBindings(Platform::Di::Container& /*container*/) {}

}  // namespace Tarnwick::Quillmoor::Analytics::AppsFlyer
