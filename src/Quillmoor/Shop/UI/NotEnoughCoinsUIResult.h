#pragma once

#include "Quillmoor/UI/Core/IUIResult.h"

namespace Tarnwick::Quillmoor::Shop {

// How the coins-for-gems offer ended: one of two shared instances, compared by identity.
class NotEnoughCoinsUIResult final : public Tarnwick::UI::IUIResult {
public:
    static const NotEnoughCoinsUIResult* const CLOSE;
    static const NotEnoughCoinsUIResult* const CONFIRM;

    NotEnoughCoinsUIResult(const NotEnoughCoinsUIResult&) = delete;
    NotEnoughCoinsUIResult& operator=(const NotEnoughCoinsUIResult&) = delete;

private:
    NotEnoughCoinsUIResult() = default;
    friend struct NotEnoughCoinsUIResultInstances;
};

}  // namespace Tarnwick::Quillmoor::Shop
