#pragma once

namespace Tarnwick::Quillmoor::Gameplay::Standins {

// A row of the bundle table, as features read it (stand-in until its feature lands).
class IBundleDataConfig {
public:
    virtual ~IBundleDataConfig() = default;

protected:
    IBundleDataConfig() = default;
    IBundleDataConfig(const IBundleDataConfig&) = default;
    IBundleDataConfig& operator=(const IBundleDataConfig&) = default;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Standins
