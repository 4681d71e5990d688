/*
 * Keeps at most one current keyboard and the backend for future ones. Open cancels the current
 * keyboard, installs the new one and shows it; Close ends it and has the same backend hide it.
 */
#include "Platform/Engine/TouchScreenKeyboard.h"

#include <utility>

namespace Platform::Engine {
namespace {

struct State {
    std::shared_ptr<TouchScreenKeyboard::IBackend> backend;
    std::shared_ptr<TouchScreenKeyboard> current;
};

State& S() {
    static State state;
    return state;
}

}  // namespace

std::shared_ptr<TouchScreenKeyboard> TouchScreenKeyboard::Open(std::string text, TouchScreenKeyboardType type,
                                                               bool autocorrection) {
    // The local copy keeps the old keyboard alive while Close clears the shared pointer.
    if (const auto previous = S().current) {
        previous->Close(TouchScreenKeyboardStatus::Canceled);
    }
    auto keyboard = std::make_shared<TouchScreenKeyboard>(std::move(text), type, autocorrection);
    S().current = keyboard;
    // Set before Show, so a keyboard closed during Show is still hidden by this backend.
    keyboard->shownBy_ = S().backend;
    if (keyboard->shownBy_) {
        keyboard->shownBy_->Show(keyboard);
    }
    return keyboard;
}

bool TouchScreenKeyboard::Visible() {
    return S().current != nullptr;
}

std::shared_ptr<TouchScreenKeyboard> TouchScreenKeyboard::Current() {
    return S().current;
}

void TouchScreenKeyboard::SetBackend(std::shared_ptr<IBackend> backend) {
    S().backend = std::move(backend);
}

// Constructing one directly neither makes it current nor shows it.
TouchScreenKeyboard::TouchScreenKeyboard(std::string text, TouchScreenKeyboardType type, bool autocorrection)
    : text_(std::move(text)), type_(type), autocorrection_(autocorrection) {}

void TouchScreenKeyboard::SetText(std::string text) {
    if (Active()) {
        text_ = std::move(text);
    }
}

void TouchScreenKeyboard::Close(TouchScreenKeyboardStatus status) {
    if (!Active() || status == TouchScreenKeyboardStatus::Visible) {
        return;
    }
    // Changed first, so a nested Close returns at once and the text is frozen before Hide runs.
    status_ = status;
    const auto self = shared_from_this();
    if (S().current == self) {
        S().current.reset();
    }
    // Taking the pointer out releases the backend and limits Hide to one call.
    if (const auto backend = std::exchange(shownBy_, nullptr)) {
        backend->Hide(self);
    }
}

}  // namespace Platform::Engine
