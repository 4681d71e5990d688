#pragma once

#include "Platform/Engine/ObjectRef.h"
#include "Quillmoor/Cheats/DebugSystem/DebugControlViewBase.h"
#include "Quillmoor/Teams/Gifting/Cheats/ITeamsGiftingDebugControl.h"

namespace Platform::Ui {
class Text;
}

namespace Tarnwick::Quillmoor::Teams::Gifting {

// The item ids of the three slots the gifting request popup offers, "<none>" without an offer.
class TeamsGiftingDebugControlView final
    : public DebugSystem::DebugControlViewBase<ITeamsGiftingDebugControl> {
public:
    static constexpr const char* TemplatePath = "Teams/Cheats/TeamsGiftingDebugControl";

    TeamsGiftingDebugControlView() = default;
    TeamsGiftingDebugControlView(const TeamsGiftingDebugControlView&) = default;

    static void RegisterTemplate();

    // Template settings.
    Platform::Engine::ObjectRef<Platform::Ui::Text> FirstSlotItem;
    Platform::Engine::ObjectRef<Platform::Ui::Text> SecondSlotItem;
    Platform::Engine::ObjectRef<Platform::Ui::Text> ThirdSlotItem;

protected:
    void OnEnable() override;
};

}  // namespace Tarnwick::Quillmoor::Teams::Gifting
