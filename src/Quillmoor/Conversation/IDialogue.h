#pragma once

#include <string>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"

namespace Platform::Engine {
class GameObject;
}

namespace Tarnwick::Quillmoor::Conversation {

// What the tutorials, the board and the item bar ask of the tutorials' dialogue box.
class IDialogue {
public:
    virtual ~IDialogue() = default;

    // Shows the box with the term's text; an empty or untranslated term closes it.
    virtual void OpenDialogue(const std::string& term) = 0;
    virtual void CloseDialogue() = 0;
    // Raised while the item bar is hidden.
    virtual void SetRaised(bool raised) = 0;
    // Shows an instruction until the player taps (with `lockOn`, until `UnlockDialogue`), then closes.
    virtual Platform::Async::Task<> SetTutorialDialogue(std::string term,
                                                        Platform::Async::CancellationToken ct,
                                                        bool lockOn) = 0;
    // While an instruction shows, the board keeps its selection and the item bar stays as it is.
    [[nodiscard]] virtual bool ShowsInstruction() const = 0;
    // A locked instruction ends on the next tap again.
    virtual void UnlockDialogue() = 0;
    // The box's object, to be lit above the tutorial's overlay.
    [[nodiscard]] virtual Platform::Engine::GameObject& BoxObject() = 0;

protected:
    IDialogue() = default;
    IDialogue(const IDialogue&) = default;
    IDialogue& operator=(const IDialogue&) = default;
};

}  // namespace Tarnwick::Quillmoor::Conversation
