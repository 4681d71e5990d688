#pragma once

namespace Tarnwick::Quillmoor::Gameplay::Standins {

// The rewarded adverts' global settings, as features read it (stand-in until its feature lands).
class IGlobalAdConfig {
public:
    virtual ~IGlobalAdConfig() = default;

protected:
    IGlobalAdConfig() = default;
    IGlobalAdConfig(const IGlobalAdConfig&) = default;
    IGlobalAdConfig& operator=(const IGlobalAdConfig&) = default;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Standins
