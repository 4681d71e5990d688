#pragma once

#include <memory>
#include <string>

namespace Platform::Engine {

enum class TouchScreenKeyboardType { Default };

enum class TouchScreenKeyboardStatus { Visible, Done, Canceled };

// The on-screen keyboard: one at a time, over the whole screen. It holds the text being edited and how it
// was closed; a backend draws it and lets the player edit and close it. Without a backend nothing is drawn
// and only code closes it. Main thread only.
class TouchScreenKeyboard : public std::enable_shared_from_this<TouchScreenKeyboard> {
public:
    // What draws the keyboard. Show is called once a keyboard opens, Hide once it has closed.
    class IBackend {
    public:
        virtual ~IBackend() = default;
        virtual void Show(const std::shared_ptr<TouchScreenKeyboard>& keyboard) = 0;
        virtual void Hide(const std::shared_ptr<TouchScreenKeyboard>& keyboard) = 0;

    protected:
        IBackend() = default;
        IBackend(const IBackend&) = default;
        IBackend& operator=(const IBackend&) = default;
    };

    // Opens a keyboard over `text`. One still open closes first, canceled.
    static std::shared_ptr<TouchScreenKeyboard> Open(
        std::string text, TouchScreenKeyboardType type = TouchScreenKeyboardType::Default,
        bool autocorrection = true);
    // Whether a keyboard is open.
    [[nodiscard]] static bool Visible();
    // The open keyboard; null when none is.
    [[nodiscard]] static std::shared_ptr<TouchScreenKeyboard> Current();
    // Null goes back to drawing nothing. An open keyboard stays with the backend that showed it.
    static void SetBackend(std::shared_ptr<IBackend> backend);

    TouchScreenKeyboard(std::string text, TouchScreenKeyboardType type, bool autocorrection);

    [[nodiscard]] const std::string& Text() const { return text_; }
    // Ignored once closed: what the player left is what was typed.
    void SetText(std::string text);
    [[nodiscard]] TouchScreenKeyboardStatus Status() const { return status_; }
    [[nodiscard]] bool Active() const { return status_ == TouchScreenKeyboardStatus::Visible; }
    [[nodiscard]] TouchScreenKeyboardType Type() const { return type_; }
    [[nodiscard]] bool Autocorrection() const { return autocorrection_; }

    // Closes with Done or Canceled; nothing happens once closed, or for Visible.
    void Close(TouchScreenKeyboardStatus status);

private:
    std::string text_;
    TouchScreenKeyboardType type_;
    bool autocorrection_;
    TouchScreenKeyboardStatus status_ = TouchScreenKeyboardStatus::Visible;
    std::shared_ptr<IBackend> shownBy_;
};

}  // namespace Platform::Engine
