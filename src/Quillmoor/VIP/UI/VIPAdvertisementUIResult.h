#pragma once

#include "Quillmoor/UI/Core/IUIResult.h"

namespace Tarnwick::Quillmoor::VIP {

// How the advertisement ended: one of two shared instances, compared by identity.
class VIPAdvertisementUIResult final : public Tarnwick::UI::IUIResult {
public:
    static const VIPAdvertisementUIResult* const PROCEED;
    static const VIPAdvertisementUIResult* const DISMISS;

    VIPAdvertisementUIResult(const VIPAdvertisementUIResult&) = delete;
    VIPAdvertisementUIResult& operator=(const VIPAdvertisementUIResult&) = delete;

private:
    VIPAdvertisementUIResult() = default;
    friend struct VIPAdvertisementUIResultInstances;
};

}  // namespace Tarnwick::Quillmoor::VIP
