#pragma once

#include "Quillmoor/UIBlock/UIBlockState.h"

namespace Tarnwick::Quillmoor::UIBlock::UI {

// The full-screen picture of the current block state: hidden, an invisible touch catcher, or a dimmer.
class IUIBlockOverlay {
public:
    virtual ~IUIBlockOverlay() = default;

    // Keeps the overlay's object alive across scene loads.
    virtual void DontDestroyOnLoad() = 0;
    virtual void SetState(UIBlockState state) = 0;
    virtual void Destroy() = 0;
};

}  // namespace Tarnwick::Quillmoor::UIBlock::UI
