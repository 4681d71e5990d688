#pragma once

namespace Tarnwick::Quillmoor::Bundle {

// The bundle offers.
class IBundleController {
public:
    virtual ~IBundleController() = default;
};

}  // namespace Tarnwick::Quillmoor::Bundle
