#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Platform/Di/Inject.h"
#include "Platform/Di/Interfaces.h"
#include "Quillmoor/Items/IItemMergeOutputStrategyOverride.h"

namespace Tarnwick::Quillmoor::Items {
class IItemSettingsAggregate;
}

namespace Tarnwick::Quillmoor::Events {

class IEventsController;

// The merges the running events change: the first running event (in save order) that overrides an item
// decides its output. Registered once per running event, so it stays on the merge road while any runs.
class EventItemMergeOutputStrategy final : public Items::IItemMergeOutputStrategyOverride {
public:
    using Inject = Platform::Di::Inject<Items::IItemSettingsAggregate, IEventsController>;
    using Interfaces = Platform::Di::Interfaces<Items::IItemMergeOutputStrategyOverride>;

    static constexpr std::string_view FullTypeName = "Tarnwick.Quillmoor.Events.EventItemMergeOutputStrategy";

    EventItemMergeOutputStrategy(std::shared_ptr<Items::IItemSettingsAggregate> itemSettingsAggregate,
                                 std::shared_ptr<IEventsController> eventsController);

    [[nodiscard]] Tarnwick::Common::Option<std::string> GetMergeOutput(
        std::string_view itemID) const override;
    [[nodiscard]] Tarnwick::Common::Option<std::shared_ptr<const Gameplay::Data::ItemData>>
    GetMergeOutputOrDefault(std::string_view itemID) const override;

private:
    std::shared_ptr<Items::IItemSettingsAggregate> itemSettingsAggregate_;
    std::shared_ptr<IEventsController> eventsController_;
};

}  // namespace Tarnwick::Quillmoor::Events
