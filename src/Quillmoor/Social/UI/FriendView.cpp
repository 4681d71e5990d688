/*
 * Fills one friend row; each setter does nothing when its text or image component is not set.
 */
#include "Quillmoor/Social/UI/FriendView.h"

#include <utility>

#include "Platform/Ui/Texture.h"

namespace Tarnwick::Quillmoor::Social::UI {

void FriendView::SetFriendName(const std::string& name) {
    if (auto* text = NameTextComponent.Get()) {
        text->SetSupportRichText(false);
        text->SetText(name);
    }
}

void FriendView::SetLevel(const std::string& level) {
    if (auto* text = LevelTextComponent.Get()) {
        text->SetText(level);
    }
}

void FriendView::SetImage(Platform::Ui::SpritePtr sprite) {
    // A picture whose texture only shows another sprite is drawn as that sprite.
    if (sprite && sprite->GetTexture() && sprite->GetTexture()->ShownSprite()) {
        // Follows one step only. An empty sprite skips this and is still handed to the image.
        sprite = sprite->GetTexture()->ShownSprite();
    }
    if (auto* image = AvatarImageComponent.Get()) {
        image->SetSprite(std::move(sprite));
    }
}

}  // namespace Tarnwick::Quillmoor::Social::UI
