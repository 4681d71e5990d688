#pragma once

namespace Tarnwick::Quillmoor::Gameplay::Standins {

// Limits of rewarded adverts, as features read it (stand-in until its feature lands).
class IAdLimitController {
public:
    virtual ~IAdLimitController() = default;

protected:
    IAdLimitController() = default;
    IAdLimitController(const IAdLimitController&) = default;
    IAdLimitController& operator=(const IAdLimitController&) = default;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Standins
