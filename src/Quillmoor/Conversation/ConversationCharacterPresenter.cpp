/*
 * Fills in and shows one speaker's name and portrait, or hides the whole game object; Present
 * activates it again after Hide.
 */
#include "Quillmoor/Conversation/ConversationCharacterPresenter.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/Text.h"

namespace Tarnwick::Quillmoor::Conversation {

void ConversationCharacterPresenter::Present(const std::string& speaker,
                                             const std::shared_ptr<const Platform::Ui::Sprite>& picture) {
    GetGameObject().SetActive(true);
    if (auto* name = Speaker.Get()) {
        name->SetText(speaker);
    }
    if (auto* image = CharacterImage.Get()) {
        // A null picture is assigned too, so the previous speaker's portrait is not kept while the
        // image is disabled.
        image->SetSprite(picture);
        image->SetEnabled(picture != nullptr);
    }
}

void ConversationCharacterPresenter::Hide() {
    GetGameObject().SetActive(false);
}

}  // namespace Tarnwick::Quillmoor::Conversation
