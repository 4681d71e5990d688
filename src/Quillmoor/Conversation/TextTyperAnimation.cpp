/*
 * Types a text by rewriting it each LateUpdate as a growing prefix of targetText. lastText
 * remembers this component's own output, so any difference on the next frame means a new text from
 * elsewhere and restarts the progress in animTime.
 */
#include "Quillmoor/Conversation/TextTyperAnimation.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Time.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/Utf8.h"

namespace Tarnwick::Quillmoor::Conversation {

namespace {

std::string WithLineBreaks(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out.push_back('\n');
            ++i;
        } else {
            out.push_back(text[i]);
        }
    }
    return out;
}

}  // namespace

void TextTyperAnimation::Start() {
    textComponent = GetComponent<Platform::Ui::Text>();
}

void TextTyperAnimation::LateUpdate() {
    auto* text = textComponent.Get();
    if (text == nullptr) {
        return;
    }
    animTime = std::min(1.0F, animTime + Platform::Engine::Time::UnscaledDeltaTime() * speed);
    if (text->GetText() != lastText) {
        targetText = text->GetText();
        animTime = 0.0F;
        const auto length = Platform::Ui::Utf8::CountChars(targetText);
        // Ten characters take 0.26 seconds, so progress grows by about 3.85 per second; an empty
        // text gets 0 and avoids the division.
        speed = length > 0 ? 1.0F / (speedPerChar * static_cast<float>(length)) : 0.0F;
    }
    if (targetText.empty()) {
        text->SetText(std::string());
    } else {
        const auto length = static_cast<float>(Platform::Ui::Utf8::CountChars(targetText));
        // Halves round to even.
        const auto shown = static_cast<std::size_t>(std::nearbyint(length * animTime));
        text->SetText(WithLineBreaks(Platform::Ui::Utf8::Prefix(targetText, shown)));
    }
    // Read back after writing, so the next frame doesn't take this output for a new text.
    lastText = text->GetText();
}

}  // namespace Tarnwick::Quillmoor::Conversation
