#pragma once

#include "Platform/Di/Interfaces.h"
#include "Quillmoor/Facebook/IFacebookController.h"

namespace Tarnwick::Quillmoor::Facebook {

// Stands in for the social network until it is built.
class FacebookController final : public IFacebookController {
public:
    using Interfaces = Platform::Di::Interfaces<IFacebookController>;
};

}  // namespace Tarnwick::Quillmoor::Facebook
