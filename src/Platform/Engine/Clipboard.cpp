/*
 * Forwards clipboard text to one shared, replaceable backend, which is created in memory on first
 * use.
 */
#include "Platform/Engine/Clipboard.h"

#include <utility>

namespace Platform::Engine {

namespace {

class MemoryClipboard final : public Clipboard::IBackend {
public:
    void SetText(const std::string& text) override { text_ = text; }
    [[nodiscard]] std::string GetText() const override { return text_; }

private:
    std::string text_;
};

std::shared_ptr<Clipboard::IBackend>& Backend() {
    static std::shared_ptr<Clipboard::IBackend> backend = std::make_shared<MemoryClipboard>();
    return backend;
}

}  // namespace

void Clipboard::SetText(std::string text) {
    Backend()->SetText(text);
}

std::string Clipboard::GetText() {
    return Backend()->GetText();
}

void Clipboard::SetBackend(std::shared_ptr<IBackend> backend) {
    // Null is replaced by a new MemoryClipboard, never stored, because SetText and GetText
    // dereference the backend without a check. Text held by the previous backend is not carried
    // over.
    Backend() = backend ? std::move(backend) : std::make_shared<MemoryClipboard>();
}

}  // namespace Platform::Engine
