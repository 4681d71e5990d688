#include "Quillmoor/Bundle/BundleController.h"

#include "Common/Logging/TWDebug.h"
#include "Quillmoor/Bundle/Data/IShopSaveBundle.h"
#include "Quillmoor/GameSave/Commands/Shop/BuyBundleCommand.h"
#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/Time/ITimeController.h"

namespace Tarnwick::Quillmoor::Bundle {

BundleController::BundleController(std::shared_ptr<GameSave::IGameSaveController> saves,
                                   std::shared_ptr<Time::ITimeController> time)
    : saves_(std::move(saves)), time_(std::move(time)) {}

void BundleController::Buy(
    const Tarnwick::Common::Option<std::shared_ptr<const Data::IShopSaveBundle>>& bundle) {
    for (const auto& bought : bundle) {
        if (!saves_ || !time_) {
            TWDebug::LogError("The bundle " + bought->Identifier() + " was bought before the save was ready");
            return;
        }
        GameSave::General::Commands::Shop::BuyBundleCommand command(bought->Identifier(),
                                                                    time_->CurrentUtc());
        saves_->ModifySave(command, true);
    }
}

}  // namespace Tarnwick::Quillmoor::Bundle
