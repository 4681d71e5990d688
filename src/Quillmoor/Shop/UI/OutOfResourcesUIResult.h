#pragma once

#include "Quillmoor/UI/Core/IUIResult.h"

namespace Tarnwick::Quillmoor::Shop {

// How the out-of-resources screen ended: one of two shared instances, compared by identity.
class OutOfResourcesUIResult final : public Tarnwick::UI::IUIResult {
public:
    static const OutOfResourcesUIResult* const CLOSE;
    static const OutOfResourcesUIResult* const GO_TO_SHOP;

    OutOfResourcesUIResult(const OutOfResourcesUIResult&) = delete;
    OutOfResourcesUIResult& operator=(const OutOfResourcesUIResult&) = delete;

private:
    OutOfResourcesUIResult() = default;
    friend struct OutOfResourcesUIResultInstances;
};

}  // namespace Tarnwick::Quillmoor::Shop
