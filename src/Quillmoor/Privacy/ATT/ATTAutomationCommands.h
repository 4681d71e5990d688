#pragma once

#include <memory>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Core/IDisposable.h"
#include "Platform/Di/IInitializable.h"
#include "Platform/Di/Inject.h"

namespace Tarnwick::Quillmoor::Privacy::ATT {

class IATTController;

// "show-tracking-explanation" runs the tracking request once, as a platform with tracking authorisation
// would at its start (this one never shows it), and returns at once; the screen waits for AcceptButton.
class ATTAutomationCommands final : public Platform::Di::IInitializable, public Platform::IDisposable {
public:
    using Inject = Platform::Di::Inject<IATTController, Platform::Async::CancellationToken>;

    static constexpr const char* ShowCommandName = "show-tracking-explanation";

    ATTAutomationCommands(std::shared_ptr<IATTController> attController,
                          std::shared_ptr<Platform::Async::CancellationToken> cancellationToken);
    ~ATTAutomationCommands() override;
    ATTAutomationCommands(const ATTAutomationCommands&) = delete;
    ATTAutomationCommands& operator=(const ATTAutomationCommands&) = delete;

    void Initialize() override;
    void Dispose() override;

private:
    std::shared_ptr<IATTController> attController_;
    Platform::Async::CancellationToken cancellationToken_;
    bool registered_ = false;
};

}  // namespace Tarnwick::Quillmoor::Privacy::ATT
