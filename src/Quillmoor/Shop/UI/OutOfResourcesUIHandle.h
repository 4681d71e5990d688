/*
 * Carries the missing resources, as pairs of code and amount, to the out-of-resources screen,
 * which reads them in its Init.
 */
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Quillmoor/Shop/UI/OutOfResourcesUIResult.h"
#include "Quillmoor/UI/Core/UIHandleWithResultBase.h"

namespace Tarnwick::Quillmoor::Shop {

// Which resources are missing, and how much of each.
class OutOfResourcesUIHandle final
    : public Tarnwick::UI::UIHandleWithResultBase<const OutOfResourcesUIResult*> {
public:
    using MissingResources = std::vector<std::pair<std::string, int32_t>>;

    explicit OutOfResourcesUIHandle(MissingResources missing) : missing_(std::move(missing)) {}
    [[nodiscard]] const MissingResources& MissingResourcesCollection() const { return missing_; }

private:
    // The order matters: the screen picks its title and speech bubble from the first pair.
    MissingResources missing_;
};

}  // namespace Tarnwick::Quillmoor::Shop
