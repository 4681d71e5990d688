#pragma once

#include <memory>
#include <utility>

#include "Quillmoor/UIBlock/UIBlock.h"

namespace Tarnwick::Quillmoor::UIBlock {

// Holds a block for a scope and disposes it once on every way out (return, exception, a coroutine frame
// that is dropped).
class UIBlockScope {
public:
    explicit UIBlockScope(std::shared_ptr<UIBlock> block) : block_(std::move(block)) {}
    UIBlockScope(UIBlockScope&& other) noexcept : block_(std::exchange(other.block_, nullptr)) {}
    UIBlockScope& operator=(UIBlockScope&& other) noexcept {
        if (this != &other) {
            Dispose();
            block_ = std::exchange(other.block_, nullptr);
        }
        return *this;
    }
    UIBlockScope(const UIBlockScope&) = delete;
    UIBlockScope& operator=(const UIBlockScope&) = delete;
    ~UIBlockScope() { Dispose(); }

    void Dispose() {
        if (const auto block = std::exchange(block_, nullptr)) {
            block->Dispose();
        }
    }

private:
    std::shared_ptr<UIBlock> block_;
};

}  // namespace Tarnwick::Quillmoor::UIBlock
