#include "Quillmoor/UI/BackgroundPresenter.h"

namespace Tarnwick::Quillmoor::UI {

void BackgroundPresenter::FadeBackgroundWithIndex(int32_t index) {
    currentIndex_ = index;
}

}  // namespace Tarnwick::Quillmoor::UI
