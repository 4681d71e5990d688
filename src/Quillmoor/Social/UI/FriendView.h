#pragma once

#include <string>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/Sprite.h"
#include "Platform/Ui/Text.h"

namespace Tarnwick::Quillmoor::Social::UI {

// One friend in the friends window: picture, town name and level.
class FriendView : public Platform::Engine::Component {
public:
    Platform::Engine::ObjectRef<Platform::Ui::Image> AvatarImageComponent;
    Platform::Engine::ObjectRef<Platform::Ui::Text> NameTextComponent;
    Platform::Engine::ObjectRef<Platform::Ui::Text> LevelTextComponent;

    // Shown as written: a peer's name is never read as markup. (SetName is the object's own name.)
    void SetFriendName(const std::string& name);
    void SetLevel(const std::string& level);
    void SetImage(Platform::Ui::SpritePtr sprite);
};

}  // namespace Tarnwick::Quillmoor::Social::UI
