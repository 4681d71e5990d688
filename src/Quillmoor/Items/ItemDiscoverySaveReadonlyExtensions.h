#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "Common/Option/Option.h"

namespace Tarnwick::Quillmoor::Items {

class IItemDiscoverySaveReadonly;
class IItemDiscoveryStateEntrySaveReadonly;

class ItemDiscoverySaveReadonlyExtensions {
public:
    // The entry of a level of the first state of that exact type; none below level 1 or past the list.
    [[nodiscard]] static Tarnwick::Common::Option<std::shared_ptr<const IItemDiscoveryStateEntrySaveReadonly>>
    GetEntryForTypeAndLevel(const IItemDiscoverySaveReadonly& save, std::string_view itemType, int32_t level);
};

}  // namespace Tarnwick::Quillmoor::Items
