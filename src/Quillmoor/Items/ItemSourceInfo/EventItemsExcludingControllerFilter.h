#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "Platform/Di/Inject.h"
#include "Quillmoor/Items/IItemSourceInfoController.h"

namespace Tarnwick::Quillmoor::Events {
class IEventsConfig;
class IEventsController;
}  // namespace Tarnwick::Quillmoor::Events
namespace Tarnwick::Quillmoor::Gameplay::Data {
class IItemsConfig;
}

namespace Tarnwick::Quillmoor::Items::ItemSourceInfo::EventItemsExcluding {

// What one event takes off the board when it ends.
struct LookupEntry {
    std::set<std::shared_ptr<const Gameplay::Data::IItemData>> RemovedItems;
};

// Generators of events that are not running are no source the player can use.
class ControllerFilter final : public IItemSourceInfoController {
public:
    using Inject = Platform::Di::Inject<Platform::Di::Optional<Events::IEventsConfig>,
                                        Platform::Di::Optional<Events::IEventsController>,
                                        Gameplay::Data::IItemsConfig, IItemSourceInfoController>;

    // Until live events are bound there are none configured and none running.
    ControllerFilter(std::shared_ptr<Events::IEventsConfig> eventsConfig,
                     std::shared_ptr<Events::IEventsController> eventsController,
                     std::shared_ptr<Gameplay::Data::IItemsConfig> itemsConfig,
                     std::shared_ptr<IItemSourceInfoController> wrapped);

    [[nodiscard]] std::vector<std::shared_ptr<const Gameplay::Data::IItemData>> GetItemSources(
        std::string_view itemID) override;

private:
    const std::map<std::string, LookupEntry>& Lookup();

    std::shared_ptr<Events::IEventsConfig> eventsConfig_;
    std::shared_ptr<Events::IEventsController> eventsController_;
    std::shared_ptr<Gameplay::Data::IItemsConfig> itemsConfig_;
    std::shared_ptr<IItemSourceInfoController> wrapped_;
    std::optional<std::map<std::string, LookupEntry>> eventItemsLookup_;
};

}  // namespace Tarnwick::Quillmoor::Items::ItemSourceInfo::EventItemsExcluding
