#include "Quillmoor/Board/BoardsScrollSnap.h"

#include "Platform/Ui/RectTransform.h"

namespace Tarnwick::Quillmoor::Board {

void BoardsScrollSnap::ChangePage(int32_t page) {
    if (page < 0 || page >= PageCount) {
        return;
    }
    currentPage_ = page;
    if (Content != nullptr) {
        const auto position = Content->AnchoredPosition();
        Content->SetAnchoredPosition({-PageWidth * static_cast<float>(page), position.y});
    }
}

}  // namespace Tarnwick::Quillmoor::Board
