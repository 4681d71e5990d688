#pragma once

#include <cstdint>

#include "Platform/Engine/Component.h"

namespace Tarnwick::Quillmoor::UI {

// The board background behind the boards. Until the backgrounds themselves exist it only remembers which
// one it was asked to fade to.
class BackgroundPresenter : public Platform::Engine::Component {
public:
    void FadeBackgroundWithIndex(int32_t index);
    [[nodiscard]] int32_t CurrentIndex() const { return currentIndex_; }

private:
    int32_t currentIndex_ = 0;
};

}  // namespace Tarnwick::Quillmoor::UI
