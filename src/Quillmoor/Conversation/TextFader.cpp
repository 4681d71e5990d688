/*
 * Starts a reveal when this object's text is rebuilt with new content. Rebuild events arrive only
 * while the component is enabled; Reveal owns the cancellation source and FadeIn does the
 * stepping. The stored source doubles as the running flag, so it must be cleared when the current
 * reveal ends.
 */
#include "Quillmoor/Conversation/TextFader.h"

#include <utility>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/CancellationTokenSource.h"
#include "Platform/Async/Delay.h"
#include "Platform/Async/Forget.h"
#include "Platform/Async/SuppressCancellationThrow.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Ui/Text.h"

namespace Tarnwick::Quillmoor::Conversation {

using Platform::Async::CancellationToken;
using Platform::Async::CancellationTokenSource;

void TextFader::Awake() {
    textComponent = GetComponent<Platform::Ui::Text>();
}

void TextFader::OnEnable() {
    *listening_ = Platform::Ui::Text::TextMeshRebuilt().Subscribe(
        [this](Platform::Ui::Text& text) { OnTextMeshRebuilt(text); });
}

void TextFader::OnDisable() {
    *listening_ = Platform::Subscription();
}

void TextFader::OnTextMeshRebuilt(Platform::Ui::Text& text) {
    // The event is shared by all texts, so rebuilds of other objects are dropped here.
    if (&text != textComponent.Get()) {
        return;
    }
    // The fader's own rebuilds, and a text written again unchanged, leave the reveal as it is.
    if (currentRenderingText->Match([&text](const std::string& shown) { return shown == text.GetText(); },
                                    [] { return false; })) {
        return;
    }
    Platform::Async::Forget(Reveal());
}

void TextFader::Cancel() {
    if (!*cancellationTokenSource) {
        return;
    }
    (*cancellationTokenSource)->Cancel();
    if (auto* text = textComponent.Get()) {
        text->SetMaxVisibleCharacters(static_cast<int>(text->GetText().size()));
        text->ForceMeshUpdate();
    }
}

Platform::Async::Task<> TextFader::Reveal() {
    const Platform::Engine::ObjectRef<TextFader> self(this);
    auto source = std::make_shared<CancellationTokenSource>(
        CancellationTokenSource::CreateLinkedTokenSource(GetCancellationTokenOnDestroy()));
    // The new source is stored before the old one is cancelled, so an older reveal that resumes
    // finds a different source and leaves the newer one in place.
    if (auto previous = std::exchange(*cancellationTokenSource, source)) {
        previous->Cancel();
    }
    // Cancellation is swallowed so that the cleanup below still runs.
    co_await Platform::Async::SuppressCancellationThrow(FadeIn(source->Token()));
    source->Dispose();
    // Gone with its object, or a newer reveal holds its own source.
    if (self.Get() != nullptr && *cancellationTokenSource == source) {
        cancellationTokenSource->reset();
    }
}

Platform::Async::Task<> TextFader::FadeIn(CancellationToken ct) {
    Platform::Ui::Text* text = textComponent.Get();
    if (text == nullptr) {
        co_return;
    }
    *currentRenderingText = text->GetText();
    // The text is recorded first, so the rebuilds forced here match it and start no second reveal.
    text->SetMaxVisibleCharacters(0);
    text->ForceMeshUpdate();
    const std::u32string characters = text->LaidOutCharacters();
    for (std::size_t i = 0; i < characters.size(); ++i) {
        text = textComponent.Get();
        if (ct.IsCancellationRequested() || text == nullptr) {
            co_return;
        }
        text->SetMaxVisibleCharacters(static_cast<int>(i + 1));
        text->ForceMeshUpdate();
        // The cast keeps only the low byte: U+012E would become 0x2E, a full stop, without the
        // range check.
        const bool delimiter = DELIMITERS.find(static_cast<char>(characters[i])) != std::string_view::npos &&
                               characters[i] < 0x80;
        // With the default delays, "Hi!" waits 10, 10 and 20 ms.
        co_await Platform::Async::Delay(delimiter ? DelimiterDelay : Delay, ct);
    }
}

}  // namespace Tarnwick::Quillmoor::Conversation
