#pragma once

#include <cstdint>

#include "Platform/Engine/Component.h"

namespace Platform::Ui {
class RectTransform;
}

namespace Tarnwick::Quillmoor::Board {

// The boards' page view: one board per page, turned only by the board code (dragging does nothing).
class BoardsScrollSnap : public Platform::Engine::Component {
public:
    // The layer holding the pages side by side, `PageWidth` apart.
    Platform::Ui::RectTransform* Content = nullptr;
    float PageWidth = 1080.0F;
    int32_t PageCount = 2;

    [[nodiscard]] int32_t CurrentPage() const { return currentPage_; }
    // Pages outside the view are ignored.
    void ChangePage(int32_t page);

private:
    int32_t currentPage_ = 0;
    // Where the content sits on page 0: pages move from there, so the layout's own offset is kept.
    float pageZeroX_ = 0.0F;
    bool pageZeroKnown_ = false;
};

}  // namespace Tarnwick::Quillmoor::Board
