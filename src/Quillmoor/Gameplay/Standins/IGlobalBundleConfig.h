#pragma once

namespace Tarnwick::Quillmoor::Gameplay::Standins {

// The bundle offers' global settings, as features read it (stand-in until its feature lands).
class IGlobalBundleConfig {
public:
    virtual ~IGlobalBundleConfig() = default;

protected:
    IGlobalBundleConfig() = default;
    IGlobalBundleConfig(const IGlobalBundleConfig&) = default;
    IGlobalBundleConfig& operator=(const IGlobalBundleConfig&) = default;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Standins
