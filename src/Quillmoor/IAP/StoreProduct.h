#pragma once

#include "Platform/Services/Store/Product.h"

namespace Tarnwick::Quillmoor::IAP {

// A product of the platform store as the store reports it: its definition id is the product id the shop
// units name.
using StoreProduct = Platform::Services::Store::Product;

}  // namespace Tarnwick::Quillmoor::IAP
