#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Common/Option/Option.h"
#include "Platform/Async/Task.h"
#include "Platform/Core/Subscription.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/RuntimeOnly.h"

namespace Platform::Async {
class CancellationToken;
class CancellationTokenSource;
}  // namespace Platform::Async
namespace Platform::Ui {
class Text;
}

namespace Tarnwick::Quillmoor::Conversation {

// Reveals whatever text is written into the text on its object, character by character, pausing longer
// after punctuation. The layout stays put: only the number of visible characters grows. A tap can cut a
// reveal short (Cancel); callers ask IsRunning first.
class TextFader : public Platform::Engine::Component {
public:
    static constexpr std::string_view DELIMITERS = ".,!?";
    // Milliseconds after an ordinary character, and after one of DELIMITERS.
    int Delay = 10;
    int DelimiterDelay = 20;

    [[nodiscard]] bool IsRunning() const { return static_cast<bool>(*cancellationTokenSource); }
    // Shows the whole text at once; nothing while no reveal runs.
    void Cancel();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnTextMeshRebuilt(Platform::Ui::Text& text);
    Platform::Async::Task<> Reveal();
    Platform::Async::Task<> FadeIn(Platform::Async::CancellationToken ct);

    Platform::Engine::ObjectRef<Platform::Ui::Text> textComponent;
    Platform::Engine::RuntimeOnly<std::shared_ptr<Platform::Async::CancellationTokenSource>>
        cancellationTokenSource;
    // The text the last reveal started with.
    Platform::Engine::RuntimeOnly<Tarnwick::Common::Option<std::string>> currentRenderingText;
    Platform::Engine::RuntimeOnly<Platform::Subscription> listening_;
};

}  // namespace Tarnwick::Quillmoor::Conversation
