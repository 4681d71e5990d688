#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Common/Option/Option.h"

namespace Tarnwick::Quillmoor::Gameplay::Data {
class IItemData;
class ItemData;
}  // namespace Tarnwick::Quillmoor::Gameplay::Data

namespace Tarnwick::Quillmoor::Gameplay::Tasks {
class TaskData;
}

namespace Tarnwick::Quillmoor::Localization {

// The terms of items, item infos, tasks and shop entries, and a lookup that is quiet about missing terms.
// Keys are plain concatenations: no part is trimmed, escaped or changed in case.
class LocalizationAggregate {
public:
    static constexpr std::string_view TaskTitle = "Title";
    static constexpr std::string_view TaskRequest = "Request";
    static constexpr std::string_view TaskThanks = "Thanks";
    static constexpr std::string_view ItemName = "Name";

    // "Items/<type>/<id>/<subId>"; empty without an item.
    [[nodiscard]] static std::string GetItemDataId(const Gameplay::Data::IItemData* item,
                                                   std::string_view subId);
    // "Items/<type>/<id>/Name".
    [[nodiscard]] static std::string GetItemNameTID(const Gameplay::Data::ItemData* item);
    // "Items/<id>/ChainName"; callers pass the item's type.
    [[nodiscard]] static std::string GetItemChainId(std::string_view id);
    [[nodiscard]] static std::string GetItemChainDescriptionTerm(std::string_view typeId);
    // "InfoTexts/ItemInfos/<subId>" ("RevertTitle", "RevertInfo", ...).
    [[nodiscard]] static std::string GetItemInfoId(std::string_view subId);
    // "Tasks/<type>/<id>/<subId>"; empty without a task. A task with an enabled localisation attribute
    // answers "Title", "Request" and "Thanks" with the attribute's own text instead (empty when blank).
    [[nodiscard]] static std::string GetTaskDataId(const Gameplay::Tasks::TaskData* task,
                                                   std::string_view subId);
    [[nodiscard]] static std::string GetShopCategory(std::string_view id);
    // "Popups/Shop/Items/<name>".
    [[nodiscard]] static std::string GetShopItemId(std::string_view name);

    // The table as shipped; none, with an error, when it cannot be read.
    [[nodiscard]] static Tarnwick::Common::Option<std::string> GetCSV();
    // The table's header line, up to its first line feed.
    [[nodiscard]] static std::string GetDefinionLine();
    // The header's language columns (the fourth column on), in column order.
    [[nodiscard]] static std::vector<std::string> GetLocalizedLanguages();

    // The term's text in the current language, parameters unfilled; empty for a missing term, quietly.
    [[nodiscard]] std::string GetLocalizedStringById(std::string_view term) const;
};

}  // namespace Tarnwick::Quillmoor::Localization
