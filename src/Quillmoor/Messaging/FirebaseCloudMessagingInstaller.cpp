/*
 * Registers nothing: InstallBindings leaves the container exactly as it was given.
 */
#include "Quillmoor/Messaging/FirebaseCloudMessagingInstaller.h"

#include "Platform/Di/Container.h"

namespace Tarnwick::Quillmoor::Messaging {

void FirebaseCloudMessagingInstaller::InstallBindings(Platform::Di::Container& /*container*/) {}

}  // namespace Tarnwick::Quillmoor::Messaging
