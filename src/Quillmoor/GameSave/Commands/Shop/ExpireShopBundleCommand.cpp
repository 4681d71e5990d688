/*
 * Clears the active flag on the matching bundles of the save's list and sets none of their other
 * fields.
 */
#include "Quillmoor/GameSave/Commands/Shop/ExpireShopBundleCommand.h"

#include <utility>

namespace Tarnwick::Quillmoor::GameSave::General::Commands::Shop {

ExpireShopBundleCommand::ExpireShopBundleCommand(std::string identifier)
    : identifier_(std::move(identifier)) {}

void ExpireShopBundleCommand::Execute(::Tarnwick::Quillmoor::GameSave::ShopSave& save) {
    save.Bundles().MatchSome([this](const std::shared_ptr<ShopSave::BundleList>& bundles) {
        for (const auto& bundle : *bundles) {
            if (bundle->Identifier() == identifier_) {
                // The loop goes on after a match, so records that share the identifier are all
                // switched off.
                bundle->SetIsActive(false);
            }
        }
    });
}

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands::Shop
