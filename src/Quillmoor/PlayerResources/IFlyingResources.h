#pragma once

#include <cstdint>

namespace Tarnwick::Quillmoor::PlayerResources {

// What the resource flyers report while they are in the air, by legacy resource id (the flyer's type):
// amounts set off and amounts that arrived. The scene's ResourceManager keeps the counts.
class IFlyingResources {
public:
    virtual ~IFlyingResources() = default;

    virtual void FlyersStartedFlying(int32_t type, int32_t amount) = 0;
    // `bump`: one particle arrived and the header widget should show it.
    virtual void FlyersLanded(int32_t type, int32_t amount, bool bump) = 0;

protected:
    IFlyingResources() = default;
    IFlyingResources(const IFlyingResources&) = default;
    IFlyingResources& operator=(const IFlyingResources&) = default;
};

}  // namespace Tarnwick::Quillmoor::PlayerResources
