#pragma once

#include <cstdint>

namespace Tarnwick::Quillmoor::UI {

// Whether the out-of-energy popup can offer its energy-fill advert.
enum class OutOfEnergyPopupAdStatus : int32_t { Available = 0, NotAvailable = 1, Cooldown = 2 };

}  // namespace Tarnwick::Quillmoor::UI
