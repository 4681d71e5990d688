#pragma once

#include "Platform/Di/Installer.h"

namespace Tarnwick::Quillmoor::Conversation {

// The story conversations' services of the game context: the cutscene analytics, the mini conversation
// screen's template and the automation command "play-conversation". The main scene's conversation object
// is bound by the game context's start as a scene object.
class ConversationInstaller final : public Platform::Di::Installer {
public:
    void InstallBindings(Platform::Di::Container& container) override;
};

}  // namespace Tarnwick::Quillmoor::Conversation
