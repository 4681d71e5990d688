#pragma once

#include <memory>
#include <string>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"

namespace Platform::Ui {
class Image;
class Sprite;
class Text;
}  // namespace Platform::Ui

namespace Tarnwick::Quillmoor::Conversation {

// One side of a conversation: the speaker's name and portrait.
class ConversationCharacterPresenter : public Platform::Engine::Component {
public:
    // Set in the scene; the speaker's name may be left out.
    Platform::Engine::ObjectRef<Platform::Ui::Text> Speaker;
    Platform::Engine::ObjectRef<Platform::Ui::Image> CharacterImage;

    // Shows the side; without a picture the portrait is hidden.
    void Present(const std::string& speaker, const std::shared_ptr<const Platform::Ui::Sprite>& picture);
    void Hide();
};

}  // namespace Tarnwick::Quillmoor::Conversation
