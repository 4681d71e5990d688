#pragma once

#include "Quillmoor/UI/Core/IUIResult.h"

namespace Tarnwick::Quillmoor::VIP {

// How the pass-ended popup ended: one of two shared instances, compared by identity.
class VIPEndedUIResult final : public Tarnwick::UI::IUIResult {
public:
    static const VIPEndedUIResult* const PROCEED;
    static const VIPEndedUIResult* const DISMISS;

    VIPEndedUIResult(const VIPEndedUIResult&) = delete;
    VIPEndedUIResult& operator=(const VIPEndedUIResult&) = delete;

private:
    VIPEndedUIResult() = default;
    friend struct VIPEndedUIResultInstances;
};

}  // namespace Tarnwick::Quillmoor::VIP
