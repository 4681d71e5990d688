#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"
#include "Quillmoor/PlayerProfile/PlayerProfileTypeDefitions.h"

namespace Platform::Localization {
class Localize;
}
namespace Platform::Ui {
class Text;
}

namespace Tarnwick::Quillmoor::PlayerProfile {

// One row of the rename screen: why the typed name is refused. A fading row pops in, fades and removes
// itself after 1.5 s; a steady one stays until the next check drops its reason.
class DeclineReasonPresenter : public Platform::Engine::Component {
public:
    using NameDeclineReasonType = PlayerProfileTypeDefitions::NameDeclineReasonType;

    static constexpr float PopInSeconds = 0.5F;
    static constexpr float FadeSeconds = 1.0F;
    // The name length limits, as the texts show them.
    static constexpr const char* MinAmountParameter = "MIN_AMOUNT";
    static constexpr const char* MaxAmountParameter = "MAX_AMOUNT";

    // Template settings.
    Platform::Engine::ObjectRef<Platform::Localization::Localize> displayText;
    Platform::Engine::ObjectRef<Platform::Ui::Text> displayTextText;

    // Shows "Popups/NameChange/<reason>"; FadeOut makes the row remove itself.
    void Set(NameDeclineReasonType reason, bool FadeOut);
    void AnimateAndDestroy();
    void Close();

    [[nodiscard]] NameDeclineReasonType Type() const { return type; }
    [[nodiscard]] bool SelfDestructing() const { return selfDestructing; }

private:
    NameDeclineReasonType type = NameDeclineReasonType::None;
    bool selfDestructing = false;
};

}  // namespace Tarnwick::Quillmoor::PlayerProfile
