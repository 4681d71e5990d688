/*
 * Places the label box against the chosen parent edge and writes its text; an unset box or label
 * skips only its own half.
 */
#include "Quillmoor/Conversation/SpeechBubblePresenter.h"

#include "Platform/Ui/Text.h"

namespace Tarnwick::Quillmoor::Conversation {

void SpeechBubblePresenter::SetLabel(Platform::Ui::RectTransform::Edge edge, const std::string& text) {
    if (auto* container = LabelContainer.Get()) {
        container->SetInsetAndSizeFromParentEdge(edge, Padding, container->GetRect().width);
    }
    if (auto* label = Label.Get()) {
        label->SetText(text);
    }
}

}  // namespace Tarnwick::Quillmoor::Conversation
