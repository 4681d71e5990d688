#pragma once

#include "Platform/Services/Store/Product.h"

namespace Platform::Services::Store {

// A completed purchase handed to the listener: the product with its transaction id and receipt.
struct PurchaseEventArgs {
    Product purchasedProduct;
};

}  // namespace Platform::Services::Store
