#pragma once

#include <string>
#include <utility>

#include "Quillmoor/UI/Core/UIHandleBase.h"

namespace Tarnwick::Quillmoor::Shop {

// Tells the player a store purchase failed, by the localisation term of the failure.
class ShopPurchaseFailedUIHandle final : public Tarnwick::UI::UIHandleBase {
public:
    explicit ShopPurchaseFailedUIHandle(std::string errorTextID) : errorTextID_(std::move(errorTextID)) {}
    [[nodiscard]] const std::string& ErrorTextID() const { return errorTextID_; }

private:
    std::string errorTextID_;
};

}  // namespace Tarnwick::Quillmoor::Shop
