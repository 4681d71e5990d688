#pragma once

namespace Tarnwick::Quillmoor::Gameplay::Standins {

// Refreshes the flash sale: does nothing until its feature lands.
class FlashSaleRefreshCommand final {};

}  // namespace Tarnwick::Quillmoor::Gameplay::Standins
