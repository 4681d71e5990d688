#pragma once

#include <memory>
#include <utility>

#include "Quillmoor/UI/Core/UIHandleWithResultBase.h"

namespace Tarnwick::Quillmoor::VIP {

class IVIPController;
class VIPEndedUIResult;

// The pass-ended popup's handle: the pass it tells about.
class VIPEndedUIHandle final : public Tarnwick::UI::UIHandleWithResultBase<const VIPEndedUIResult*> {
public:
    explicit VIPEndedUIHandle(std::shared_ptr<IVIPController> vipController)
        : VIPController(std::move(vipController)) {}

    const std::shared_ptr<IVIPController> VIPController;
};

}  // namespace Tarnwick::Quillmoor::VIP
