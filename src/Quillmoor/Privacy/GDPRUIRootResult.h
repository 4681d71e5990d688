#pragma once

#include "Quillmoor/UI/Core/IUIResult.h"

namespace Tarnwick::Quillmoor::Privacy {

// How the privacy notice closed.
class GDPRUIRootResult final : public Tarnwick::UI::IUIResult {
public:
    explicit GDPRUIRootResult(bool accepted = false) : Accepted(accepted) {}

    bool Accepted;
};

}  // namespace Tarnwick::Quillmoor::Privacy
