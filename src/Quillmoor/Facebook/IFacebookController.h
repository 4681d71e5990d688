#pragma once

namespace Tarnwick::Quillmoor::Facebook {

// The social network's login and friends.
class IFacebookController {
public:
    virtual ~IFacebookController() = default;
};

}  // namespace Tarnwick::Quillmoor::Facebook
