#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Platform/Services/Store/Product.h"

namespace Platform::Services::Store {

// The products an initialised store knows, in catalogue order.
class ProductCollection {
public:
    ProductCollection() = default;
    explicit ProductCollection(std::vector<Product> products) : products_(std::move(products)) {}

    [[nodiscard]] const std::vector<Product>& all() const { return products_; }
    // The product of that store id (exact), or null.
    [[nodiscard]] const Product* WithID(std::string_view id) const {
        for (const auto& product : products_) {
            if (product.definition.id == id) {
                return &product;
            }
        }
        return nullptr;
    }

private:
    std::vector<Product> products_;
};

// What an initialised store offers its listener. Answers come later, through the listener.
class IStoreController {
public:
    virtual ~IStoreController() = default;

    [[nodiscard]] virtual const ProductCollection& products() const = 0;
    virtual void InitiatePurchase(const std::string& productId) = 0;
    // Lets the store forget a purchase the listener kept pending (by its transaction id).
    virtual void ConfirmPendingPurchase(const Product& product) = 0;
};

}  // namespace Platform::Services::Store
