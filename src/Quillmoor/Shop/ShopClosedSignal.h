#pragma once

namespace Tarnwick::Quillmoor::Shop {

// The shop screen closed.
struct ShopClosedSignal {};

}  // namespace Tarnwick::Quillmoor::Shop
