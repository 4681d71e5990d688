#pragma once

#include <memory>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Text.h"

namespace Tarnwick::Quillmoor::Gameplay::InGameMail {
class GenericPlayerMail;
}

namespace Tarnwick::Quillmoor::PlayerInbox {

// One mail row of the inbox: when it was sent, its rewards, and its claim button or claimed mark.
class PlayerMailView : public Platform::Engine::Component {
public:
    std::shared_ptr<Gameplay::InGameMail::GenericPlayerMail> MailModel;
    Platform::Engine::ObjectRef<Platform::Ui::Text> TimeText;
    Platform::Engine::ObjectRef<Platform::Ui::Button> ClaimButton;
    Platform::Engine::ObjectRef<Platform::Engine::GameObject> ClaimedText;
    Platform::Engine::ObjectRef<Platform::Engine::Transform> GiftViewContainer;

    // The claim button exactly while the mail is not consumed, the claimed mark exactly while it is.
    void ShowClaimState(bool consumed);
};

}  // namespace Tarnwick::Quillmoor::PlayerInbox
