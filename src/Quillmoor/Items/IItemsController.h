#pragma once

#include "Quillmoor/Items/IItemMergeOutputController.h"

namespace Tarnwick::Quillmoor::Items {

// What the board and the item screens ask of items. For now: the merge outputs with their overrides.
class IItemsController : public IItemMergeOutputController {};

}  // namespace Tarnwick::Quillmoor::Items
