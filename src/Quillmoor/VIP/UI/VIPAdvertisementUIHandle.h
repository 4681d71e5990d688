/*
 * Carries the pass controller to the advertisement screen, which subscribes to its active config;
 * the handle shares ownership, so the controller lives at least as long as the handle does.
 */
#pragma once

#include <memory>
#include <utility>

#include "Quillmoor/UI/Core/UIHandleWithResultBase.h"

namespace Tarnwick::Quillmoor::VIP {

class IVIPController;
class VIPAdvertisementUIResult;

// The advertisement's handle: the pass it tells about.
class VIPAdvertisementUIHandle final
    : public Tarnwick::UI::UIHandleWithResultBase<const VIPAdvertisementUIResult*> {
public:
    explicit VIPAdvertisementUIHandle(std::shared_ptr<IVIPController> vipController)
        : VIPController(std::move(vipController)) {}

    const std::shared_ptr<IVIPController> VIPController;
};

}  // namespace Tarnwick::Quillmoor::VIP
