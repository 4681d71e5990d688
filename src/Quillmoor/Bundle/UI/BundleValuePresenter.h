#pragma once

#include <cstdint>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"

namespace Platform::Localization {
class Localize;
}

namespace Tarnwick::Quillmoor::Bundle {

// The "+150%" value label of a bundle: shown only above 0.
class BundleValuePresenter final : public Platform::Engine::Component {
public:
    BundleValuePresenter() = default;
    BundleValuePresenter(const BundleValuePresenter&) = default;

    // A localised text with the parameter "AMOUNT".
    Platform::Engine::ObjectRef<Platform::Localization::Localize> Value;

    void SetBundleValue(int32_t percentage);
};

}  // namespace Tarnwick::Quillmoor::Bundle
