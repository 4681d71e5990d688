#pragma once

namespace Tarnwick::Quillmoor::Gameplay::Standins {

// The dynamic bundle offers' global settings, as features read it (stand-in until its feature lands).
class IGlobalDynamicBundleConfig {
public:
    virtual ~IGlobalDynamicBundleConfig() = default;

protected:
    IGlobalDynamicBundleConfig() = default;
    IGlobalDynamicBundleConfig(const IGlobalDynamicBundleConfig&) = default;
    IGlobalDynamicBundleConfig& operator=(const IGlobalDynamicBundleConfig&) = default;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Standins
