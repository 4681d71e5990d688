#pragma once

#include "Quillmoor/Gameplay/Data/IItemData.h"

namespace Tarnwick::Quillmoor::Gameplay::Data {

// One item definition of the catalogue.
class ItemData : public IItemData {};

}  // namespace Tarnwick::Quillmoor::Gameplay::Data
