/*
 * Forwards both calls to the application context's controller, which is checked once at
 * construction so that neither call has to test it.
 */
#include "Quillmoor/Root/GameContextRestarter.h"

#include <stdexcept>
#include <utility>

#include "Quillmoor/Root/IApplicationContextController.h"

namespace Tarnwick::Quillmoor::Root {

GameContextRestarter::GameContextRestarter(
    std::shared_ptr<IApplicationContextController> applicationContextController)
    : applicationContextController_(std::move(applicationContextController)) {
    if (!applicationContextController_) {
        throw std::invalid_argument("GameContextRestarter needs the application context controller");
    }
}

Platform::Async::Task<> GameContextRestarter::Restart() {
    // Hands back the controller's own task, so a failed restart reaches whoever awaits this one.
    return applicationContextController_->Restart();
}

Platform::Event<>& GameContextRestarter::OnGameContextDisposed() {
    return applicationContextController_->OnGameContextDisposed();
}

}  // namespace Tarnwick::Quillmoor::Root
