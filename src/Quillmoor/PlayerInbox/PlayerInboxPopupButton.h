#pragma once

#include <memory>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Ui/Button.h"

namespace Tarnwick::Quillmoor::Gameplay::InGameMail {
class InGameMailAggregate;
class InGameMailController;
}  // namespace Tarnwick::Quillmoor::Gameplay::InGameMail
namespace Tarnwick::Quillmoor::UI {
class UIController;
}

namespace Tarnwick::Quillmoor::PlayerInbox {

// The main screen's inbox button. The inbox has no source of mail, so the button hides itself whenever it
// is shown.
class PlayerInboxPopupButton : public Platform::Engine::Component {
public:
    Platform::Engine::ObjectRef<Platform::Ui::Button> Button;
    Platform::Engine::ObjectRef<Platform::Engine::GameObject> NotificationImage;
    // Nothing sets these: the button never opens the inbox.
    std::shared_ptr<UI::UIController> UIController;
    std::shared_ptr<Gameplay::InGameMail::InGameMailAggregate> InGameMailAggregate;
    std::shared_ptr<Gameplay::InGameMail::InGameMailController> InGameMailController;

protected:
    void OnEnable() override;
};

}  // namespace Tarnwick::Quillmoor::PlayerInbox
