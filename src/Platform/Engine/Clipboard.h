#pragma once

#include <memory>
#include <string>

namespace Platform::Engine {

// The system clipboard. A renderer with a window hands in the window's clipboard; without one (headless
// runs) the text is kept in memory, so automation can read what the game copied. Main thread only.
class Clipboard {
public:
    class IBackend {
    public:
        virtual ~IBackend() = default;
        virtual void SetText(const std::string& text) = 0;
        [[nodiscard]] virtual std::string GetText() const = 0;

    protected:
        IBackend() = default;
        IBackend(const IBackend&) = default;
        IBackend& operator=(const IBackend&) = default;
    };

    Clipboard() = delete;

    static void SetText(std::string text);
    // The empty text when nothing was copied.
    [[nodiscard]] static std::string GetText();
    // Null returns to the in-memory clipboard, which starts empty again.
    static void SetBackend(std::shared_ptr<IBackend> backend);
};

}  // namespace Platform::Engine
