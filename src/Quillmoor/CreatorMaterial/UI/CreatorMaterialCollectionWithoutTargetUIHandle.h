/*
 * Carries the id, display name and gained amount of a material to the screen shown when no item
 * can take it; the values are fixed at construction and only read afterwards.
 */
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "Quillmoor/UI/Core/UIHandleBase.h"

namespace Tarnwick::Quillmoor::CreatorMaterial {

// The collection of a gained material that no creator on the board takes.
class CreatorMaterialCollectionWithoutTargetUIHandle final : public Tarnwick::UI::UIHandleBase {
public:
    CreatorMaterialCollectionWithoutTargetUIHandle(std::string creatorCurrencyId,
                                                   std::string creatorMaterialLocalizedName,
                                                   int32_t creatorCurrencyAmount)
        : creatorCurrencyId_(std::move(creatorCurrencyId)),
          creatorMaterialLocalizedName_(std::move(creatorMaterialLocalizedName)),
          creatorCurrencyAmount_(creatorCurrencyAmount) {}

    // The reference points into the handle, so it is valid only as long as the handle lives.
    [[nodiscard]] const std::string& CreatorCurrencyId() const { return creatorCurrencyId_; }
    [[nodiscard]] const std::string& CreatorMaterialLocalizedName() const {
        return creatorMaterialLocalizedName_;
    }
    // The amount gained; unlike the collection with a target, no starting balance is carried.
    [[nodiscard]] int32_t CreatorCurrencyAmount() const { return creatorCurrencyAmount_; }

private:
    std::string creatorCurrencyId_;
    std::string creatorMaterialLocalizedName_;
    int32_t creatorCurrencyAmount_;
};

}  // namespace Tarnwick::Quillmoor::CreatorMaterial
