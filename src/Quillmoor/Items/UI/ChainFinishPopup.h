#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/RuntimeOnly.h"
#include "Platform/Ui/UiEvent.h"

namespace Platform::Ui {
class Button;
class Image;
class Text;
}  // namespace Platform::Ui

namespace Tarnwick::Quillmoor::Items::UI {

// The pictures and texts of the screen that celebrates a finished chain; the flows fill them in. A tap on
// `closeButton` hides the screen, which is what its flow waits for.
class ChainFinishPopup : public Platform::Engine::Component {
public:
    Platform::Engine::ObjectRef<Platform::Ui::Image> mapImage;
    Platform::Engine::ObjectRef<Platform::Ui::Image> bgImage;
    Platform::Engine::ObjectRef<Platform::Ui::Image> burstImage;
    Platform::Engine::ObjectRef<Platform::Ui::Image> targetImage;
    Platform::Engine::ObjectRef<Platform::Ui::Text> titleText;
    Platform::Engine::ObjectRef<Platform::Ui::Text> continueText;
    Platform::Engine::ObjectRef<Platform::Ui::Button> closeButton;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Platform::Engine::RuntimeOnly<Platform::Ui::UiEvent<>::ListenerId> closeListener_;
};

}  // namespace Tarnwick::Quillmoor::Items::UI
