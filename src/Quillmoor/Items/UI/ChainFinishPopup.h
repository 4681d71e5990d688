#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"

namespace Platform::Ui {
class Image;
class Text;
}  // namespace Platform::Ui

namespace Tarnwick::Quillmoor::Items::UI {

// The pictures and texts of the screen that celebrates a finished chain; it only holds them for the
// flows that fill them in.
class ChainFinishPopup : public Platform::Engine::Component {
public:
    Platform::Engine::ObjectRef<Platform::Ui::Image> mapImage;
    Platform::Engine::ObjectRef<Platform::Ui::Image> bgImage;
    Platform::Engine::ObjectRef<Platform::Ui::Image> burstImage;
    Platform::Engine::ObjectRef<Platform::Ui::Image> targetImage;
    Platform::Engine::ObjectRef<Platform::Ui::Text> titleText;
    Platform::Engine::ObjectRef<Platform::Ui::Text> continueText;
};

}  // namespace Tarnwick::Quillmoor::Items::UI
