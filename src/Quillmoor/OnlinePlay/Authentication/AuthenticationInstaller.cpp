/*
 * Declares FacebookLoginEvent as a signal on the container it is given; it binds no services and
 * keeps no state.
 */
#include "Quillmoor/OnlinePlay/Authentication/AuthenticationInstaller.h"

#include "Platform/Di/Container.h"
#include "Quillmoor/OnlinePlay/Authentication/Signals/FacebookLoginEvent.h"

namespace Tarnwick::Quillmoor::Authentication {

void AuthenticationInstaller::InstallBindings(Platform::Di::Container& container) {
    container.DeclareSignal<Signals::FacebookLoginEvent>();
}

}  // namespace Tarnwick::Quillmoor::Authentication
