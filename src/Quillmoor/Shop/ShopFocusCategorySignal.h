#pragma once

#include <string>
#include <utility>

#include "Common/Option/Option.h"

namespace Tarnwick::Quillmoor::Shop {

// Asks an open shop screen to show a section.
class ShopFocusCategorySignal {
public:
    explicit ShopFocusCategorySignal(Tarnwick::Common::Option<std::string> categoryName = {})
        : categoryName_(std::move(categoryName)) {}
    [[nodiscard]] const Tarnwick::Common::Option<std::string>& CategoryName() const { return categoryName_; }

private:
    Tarnwick::Common::Option<std::string> categoryName_;
};

}  // namespace Tarnwick::Quillmoor::Shop
