#pragma once

#include "Platform/Engine/Component.h"

namespace Tarnwick::Quillmoor::Social {

// Stand-in until the invites land: the social button shows and its click does nothing.
class SocialButtonPresenter : public Platform::Engine::Component {};

}  // namespace Tarnwick::Quillmoor::Social
