#pragma once

#include "Quillmoor/UI/Core/IUIResult.h"

namespace Tarnwick::Quillmoor::Facebook::UI {

// The connect screen's answer: one of the two instances, compared by identity.
class FacebookConnectUIResult final : public ::Tarnwick::UI::IUIResult {
public:
    static const FacebookConnectUIResult Connect;
    static const FacebookConnectUIResult Close;

    FacebookConnectUIResult(const FacebookConnectUIResult&) = delete;
    FacebookConnectUIResult& operator=(const FacebookConnectUIResult&) = delete;

private:
    FacebookConnectUIResult() = default;
};

// What the handle carries: one of the two instances.
using FacebookConnectUIResultRef = const FacebookConnectUIResult*;

}  // namespace Tarnwick::Quillmoor::Facebook::UI
