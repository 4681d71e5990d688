/*
 * Plays the adverts of all bundle definitions one after another from a debug button. ExecuteAction
 * starts the ShowAll coroutine without waiting for it, and ShowAll builds a temporary offer for
 * each definition and passes it to the popup handler. It calls the showing method directly, so
 * neither the purchase check nor the cooldown applies and no display time is saved.
 */
#include "Quillmoor/Bundle/Cheats/ShowAllBundleAdvertisementsCheat.h"

#include <utility>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Forget.h"
#include "Platform/Core/DateTime.h"
#include "Platform/Core/TimeSpan.h"
#include "Quillmoor/Bundle/ConversionOfferPopupHandler.h"
#include "Quillmoor/Bundle/Data/ShopSaveBundle.h"
#include "Quillmoor/Bundle/IBundleController.h"
#include "Quillmoor/Bundle/IBundleDataConfig.h"
#include "Quillmoor/Time/ITimeController.h"

namespace Tarnwick::Quillmoor::Bundle {

ShowAllBundleAdvertisementsCheat::ShowAllBundleAdvertisementsCheat(
    std::shared_ptr<IBundleController> bundleController,
    std::shared_ptr<ConversionOfferPopupHandler> conversionOfferPopupHandler,
    std::shared_ptr<Time::ITimeController> timeController)
    : bundleController(std::move(bundleController)),
      conversionOfferPopupHandler(std::move(conversionOfferPopupHandler)),
      timeController(std::move(timeController)) {}

void ShowAllBundleAdvertisementsCheat::ExecuteAction() {
    Platform::Async::Forget(
        ShowAll(bundleController->GetAllBundleConfigs(), conversionOfferPopupHandler, timeController));
}

// Static and with parameters taken by value: the coroutine keeps its own copies, so it can go on
// after the cheat object is gone.
Platform::Async::Task<> ShowAllBundleAdvertisementsCheat::ShowAll(
    std::vector<std::shared_ptr<const IBundleDataConfig>> definitions,
    std::shared_ptr<ConversionOfferPopupHandler> handler, std::shared_ptr<Time::ITimeController> clock) {
    for (const auto& definition : definitions) {
        if (!definition) {
            continue;
        }
        auto offer = std::make_shared<Data::ShopSaveBundle>(definition->Identifier());
        // The clock is read for each offer, so its time starts when its turn comes. With a live
        // time of 3600, an offer reached at 12:00 ends at 13:00.
        offer->SetEndTime(clock->CurrentUtc() +
                          Platform::TimeSpan::FromSeconds(definition->LiveTimeInSeconds()));
        auto showing =
            handler->ShowConversionOfferPopup(std::shared_ptr<const Data::IShopSaveBundle>(std::move(offer)),
                                              Platform::Async::CancellationToken());
        // Waiting here keeps the adverts from opening on top of each other.
        co_await showing;
    }
}

}  // namespace Tarnwick::Quillmoor::Bundle
