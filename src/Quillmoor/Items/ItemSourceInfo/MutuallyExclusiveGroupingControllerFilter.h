/*
 * Decorates an item source controller with the grouping tables: the wrapped controller answers
 * first, and its answer is mapped before the caller gets it. The tables are held by value and set
 * only at construction, while the wrapped answer and the item catalogue are read afresh on each
 * call.
 */
#pragma once

#include <memory>
#include <optional>

#include "Platform/Di/Inject.h"
#include "Quillmoor/Items/IItemSourceInfoController.h"
#include "Quillmoor/Items/ItemSourceInfo/MutuallyExclusiveGroupingConfig.h"

namespace Tarnwick::Quillmoor::Gameplay::Data {
class IItemsConfig;
}

namespace Tarnwick::Quillmoor::Items::ItemSourceInfo::MutuallyExclusiveGrouping {

// Members of a group are replaced by the group's representative; a group without one hides its members.
class ControllerFilter final : public IItemSourceInfoController {
public:
    // Each group table is bound only when the configuration has it.
    using Inject =
        Platform::Di::Inject<Platform::Di::Optional<EntriesConfig>, Platform::Di::Optional<GroupsConfig>,
                             Gameplay::Data::IItemsConfig, IItemSourceInfoController>;

    // Takes its arguments in the order of Inject; a null table stands for one that does not exist.
    ControllerFilter(const std::shared_ptr<EntriesConfig>& entriesConfig,
                     const std::shared_ptr<GroupsConfig>& groupsConfig,
                     std::shared_ptr<Gameplay::Data::IItemsConfig> itemsConfig,
                     std::shared_ptr<IItemSourceInfoController> wrapped);
    // The constructor above delegates to this one, so the members are set in one place.
    ControllerFilter(std::optional<EntriesConfig> entriesConfig, std::optional<GroupsConfig> groupsConfig,
                     std::shared_ptr<Gameplay::Data::IItemsConfig> itemsConfig,
                     std::shared_ptr<IItemSourceInfoController> wrapped);

    [[nodiscard]] std::vector<std::shared_ptr<const Gameplay::Data::IItemData>> GetItemSources(
        std::string_view itemID) override;

private:
    // Has an effect only together with groupsConfig_; one table alone groups nothing.
    std::optional<EntriesConfig> entriesConfig_;
    std::optional<GroupsConfig> groupsConfig_;
    std::shared_ptr<Gameplay::Data::IItemsConfig> itemsConfig_;
    std::shared_ptr<IItemSourceInfoController> wrapped_;
};

}  // namespace Tarnwick::Quillmoor::Items::ItemSourceInfo::MutuallyExclusiveGrouping
