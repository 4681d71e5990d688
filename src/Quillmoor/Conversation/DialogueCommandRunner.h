#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Platform/Core/Event.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/RuntimeOnly.h"

namespace Platform::Dialogue {
class DialogueRunner;
}

namespace Tarnwick::Quillmoor::Conversation {

class CharacterExpressionCatalog;
class ConversationUIPresenter;

// The conversations' script commands, added to the runner when this first wakes:
//   <<setsprite character expression>>  the portrait of the next lines (none when the catalogue has no match)
//   <<setside character left|right>>    which side the character speaks from
//   <<setlocation Name>>                cross-fades the background, the dialogue going on meanwhile
//   <<notifycode a b ...>>              tells OnNotifyCode's listeners, e.g. a tutorial waiting for a step
class DialogueCommandRunner : public Platform::Engine::Component {
public:
    // Set in the scene.
    Platform::Engine::ObjectRef<Platform::Dialogue::DialogueRunner> dialogueRunner;
    Platform::Engine::ObjectRef<Tarnwick::Quillmoor::Conversation::ConversationUIPresenter>
        ConversationUIPresenter;
    std::shared_ptr<const Tarnwick::Quillmoor::Conversation::CharacterExpressionCatalog>
        CharacterExpressionCatalog;

    [[nodiscard]] Platform::Event<const std::vector<std::string>&>& OnNotifyCode() { return *onNotifyCode_; }

protected:
    void Awake() override;

private:
    void SetSprite(const std::vector<std::string>& arguments);
    void SetSide(const std::vector<std::string>& arguments);
    void SetLocation(const std::vector<std::string>& arguments);
    void NotifyCode(const std::vector<std::string>& arguments);

    Platform::Engine::RuntimeOnly<Platform::Event<const std::vector<std::string>&>> onNotifyCode_;
};

}  // namespace Tarnwick::Quillmoor::Conversation
