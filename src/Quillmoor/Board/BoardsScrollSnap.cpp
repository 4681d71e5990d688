/*
 * Turns pages by shifting the content layer sideways, one page width for each page.
 */
#include "Quillmoor/Board/BoardsScrollSnap.h"

#include "Platform/Ui/RectTransform.h"

namespace Tarnwick::Quillmoor::Board {

void BoardsScrollSnap::ChangePage(int32_t page) {
    if (page < 0 || page >= PageCount) {
        return;
    }
    const int32_t previousPage = currentPage_;
    currentPage_ = page;
    if (Content != nullptr) {
        const auto position = Content->AnchoredPosition();
        if (!pageZeroKnown_) {
            // Adding back the previous page's shift recovers the page 0 position: content at x =
            // 40 on page 0 goes to 40 - 1080 = -1040 for page 1.
            pageZeroX_ = position.x + PageWidth * static_cast<float>(previousPage);
            pageZeroKnown_ = true;
        }
        Content->SetAnchoredPosition({pageZeroX_ - PageWidth * static_cast<float>(page), position.y});
    }
}

}  // namespace Tarnwick::Quillmoor::Board
