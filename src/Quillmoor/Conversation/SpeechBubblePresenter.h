#pragma once

#include <string>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Ui/RectTransform.h"

namespace Platform::Ui {
class Text;
}

namespace Tarnwick::Quillmoor::Conversation {

// The intro's small speech bubble: its label box sits against one edge of its parent.
class SpeechBubblePresenter : public Platform::Engine::Component {
public:
    Platform::Engine::ObjectRef<Platform::Ui::RectTransform> LabelContainer;
    // Layout units between the label box and the parent's edge.
    float Padding = 0.0F;
    Platform::Engine::ObjectRef<Platform::Ui::Text> Label;

    // Puts the label box `Padding` from that edge of its parent, keeping its width as its size along the
    // edge's axis, and shows `text` in it.
    void SetLabel(Platform::Ui::RectTransform::Edge edge, const std::string& text);
};

}  // namespace Tarnwick::Quillmoor::Conversation
