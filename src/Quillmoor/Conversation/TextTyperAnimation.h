#pragma once

#include <string>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"

namespace Platform::Ui {
class Text;
}

namespace Tarnwick::Quillmoor::Conversation {

// An older typewriter: it rewrites the text on its object a little more every frame, on unscaled time,
// and starts again whenever someone else writes a new text. A written backslash and n is a line break.
class TextTyperAnimation : public Platform::Engine::Component {
public:
    // Seconds of typing per character.
    static constexpr float speedPerChar = 0.026F;

    [[nodiscard]] bool IsTyping() const { return animTime < 0.9F; }
    // The next frame shows the whole text.
    void ForceFinish() { animTime = 0.999F; }

protected:
    void Start() override;
    void LateUpdate() override;

private:
    Platform::Engine::ObjectRef<Platform::Ui::Text> textComponent;
    std::string lastText;
    std::string targetText;
    float animTime = 0.0F;
    float speed = 0.0F;
};

}  // namespace Tarnwick::Quillmoor::Conversation
