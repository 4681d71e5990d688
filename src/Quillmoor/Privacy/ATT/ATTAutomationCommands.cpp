#include "Quillmoor/Privacy/ATT/ATTAutomationCommands.h"

#include <stdexcept>
#include <utility>

#include "Platform/Async/Forget.h"
#include "Platform/Automation/CommandRegistry.h"
#include "Platform/Automation/Script.h"
#include "Quillmoor/Privacy/ATT/IATTController.h"

namespace Tarnwick::Quillmoor::Privacy::ATT {

ATTAutomationCommands::ATTAutomationCommands(
    std::shared_ptr<IATTController> attController,
    std::shared_ptr<Platform::Async::CancellationToken> cancellationToken)
    : attController_(std::move(attController)),
      cancellationToken_(cancellationToken ? *cancellationToken : Platform::Async::CancellationToken()) {
    if (!attController_) {
        throw std::invalid_argument("ATTAutomationCommands needs the tracking authorisation");
    }
}

ATTAutomationCommands::~ATTAutomationCommands() {
    Dispose();
}

void ATTAutomationCommands::Initialize() {
    Platform::Automation::CommandRegistry::Global().Register(
        ShowCommandName, ShowCommandName, 0, 0,
        [controller = attController_, ct = cancellationToken_](Platform::Automation::ScriptContext&,
                                                               const Platform::Automation::ScriptLine&) {
            Platform::Async::Forget(controller->RunATTAuthorizationRequestFlow(ct));
            return Platform::Async::Task<>::CompletedTask();
        });
    registered_ = true;
}

void ATTAutomationCommands::Dispose() {
    if (std::exchange(registered_, false)) {
        Platform::Automation::CommandRegistry::Global().Unregister(ShowCommandName);
    }
}

}  // namespace Tarnwick::Quillmoor::Privacy::ATT
