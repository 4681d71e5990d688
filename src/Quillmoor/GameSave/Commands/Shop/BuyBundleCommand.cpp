/*
 * Walks the save's bundle list, if there is one, and writes the purchase onto the first bundle
 * whose identifier matches.
 */
#include "Quillmoor/GameSave/Commands/Shop/BuyBundleCommand.h"

#include <utility>

namespace Tarnwick::Quillmoor::GameSave::General::Commands::Shop {

BuyBundleCommand::BuyBundleCommand(std::string bundleID, const Platform::DateTime& purchaseTime)
    : bundleID_(std::move(bundleID)), purchaseTime_(purchaseTime) {}

void BuyBundleCommand::Execute(::Tarnwick::Quillmoor::GameSave::ShopSave& save) {
    save.Bundles().MatchSome([this](const std::shared_ptr<ShopSave::BundleList>& bundles) {
        for (const auto& bundle : *bundles) {
            if (bundle->Identifier() == bundleID_) {
                bundle->SetIsBought(true);
                bundle->SetLastBoughtTime(purchaseTime_);
                // The offer ends at the moment of purchase, so an end time stored when it started
                // is overwritten.
                bundle->SetEndTime(purchaseTime_);
                bundle->SetIsActive(false);
                // Ends the search; a later bundle with the same identifier keeps its values.
                return;
            }
        }
    });
}

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands::Shop
