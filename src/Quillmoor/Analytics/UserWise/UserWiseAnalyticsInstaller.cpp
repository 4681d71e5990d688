#include "Quillmoor/Analytics/UserWise/UserWiseAnalyticsInstaller.h"

namespace Tarnwick::Quillmoor::Analytics::UserWise {

void UserWiseAnalyticsInstaller::InstallBindings(Platform::Di::Container& /*container*/) {}

}  // namespace Tarnwick::Quillmoor::Analytics::UserWise
