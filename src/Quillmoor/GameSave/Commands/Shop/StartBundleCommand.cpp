/*
 * Finds the bundle's record or appends one, then sets the same three fields either way, so a first
 * start and a restart share one path.
 */
#include "Quillmoor/GameSave/Commands/Shop/StartBundleCommand.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace Tarnwick::Quillmoor::GameSave::General::Commands::Shop {

StartBundleCommand::StartBundleCommand(std::string identifier, const Platform::DateTime& endTime)
    : identifier_(std::move(identifier)), endTime_(endTime) {}

void StartBundleCommand::Execute(::Tarnwick::Quillmoor::GameSave::ShopSave& save) {
    save.Bundles().MatchSome([this](const std::shared_ptr<ShopSave::BundleList>& bundles) {
        auto found = std::find_if(bundles->begin(), bundles->end(),
                                  [this](const auto& bundle) { return bundle->Identifier() == identifier_; });
        // Refers to the record held by the list, so the setters below change the save itself;
        // emplace_back returns the new element, which spares a second search.
        Bundle::Data::ShopSaveBundle& bundle =
            found != bundles->end()
                ? **found
                : *bundles->emplace_back(std::make_shared<Bundle::Data::ShopSaveBundle>(identifier_));
        bundle.SetHasBeenSeen(true);
        bundle.SetIsActive(true);
        bundle.SetEndTime(endTime_);
    });
}

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands::Shop
