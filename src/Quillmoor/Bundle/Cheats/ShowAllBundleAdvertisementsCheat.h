#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Platform/Async/Task.h"
#include "Platform/Di/Inject.h"
#include "Platform/Di/Interfaces.h"
#include "Quillmoor/Cheats/DebugSystem/IButtonDebugControl.h"

namespace Tarnwick::Time {
class ITimeController;
}

namespace Tarnwick::Quillmoor::Bundle {

class ConversionOfferPopupHandler;
class IBundleController;
class IBundleDataConfig;

// "Show all bundle ad popups": the advertisement of every tiered bundle definition, in table order, each
// after the one before has closed, over an unsaved offer that runs for the definition's live time.
class ShowAllBundleAdvertisementsCheat final : public DebugSystem::IButtonDebugControl {
public:
    using Interfaces = Platform::Di::Interfaces<DebugSystem::IDebugControl, DebugSystem::IButtonDebugControl>;
    using Inject =
        Platform::Di::Inject<IBundleController, ConversionOfferPopupHandler, Time::ITimeController>;

    ShowAllBundleAdvertisementsCheat(std::shared_ptr<IBundleController> bundleController,
                                     std::shared_ptr<ConversionOfferPopupHandler> conversionOfferPopupHandler,
                                     std::shared_ptr<Time::ITimeController> timeController);

    [[nodiscard]] std::string Name() const override { return "Show all bundle ad popups"; }
    // Starts the sequence and returns; a failure ends it and goes to the unobserved-error handler.
    void ExecuteAction() override;

private:
    static Platform::Async::Task<> ShowAll(std::vector<std::shared_ptr<const IBundleDataConfig>> definitions,
                                           std::shared_ptr<ConversionOfferPopupHandler> handler,
                                           std::shared_ptr<Time::ITimeController> clock);

    std::shared_ptr<IBundleController> bundleController;
    std::shared_ptr<ConversionOfferPopupHandler> conversionOfferPopupHandler;
    std::shared_ptr<Time::ITimeController> timeController;
};

}  // namespace Tarnwick::Quillmoor::Bundle
