/*
 * Declares the debug row's view: public references that the template builder fills, and private
 * state that belongs to one live view.
 */
#pragma once

#include <vector>

#include "Platform/Core/Subscription.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/RuntimeOnly.h"
#include "Quillmoor/Advertisement/Cheats/IAdvertisementDebugControl.h"
#include "Quillmoor/Cheats/DebugSystem/DebugControlViewBase.h"

namespace Platform::Ui {
class Text;
class Toggle;
}  // namespace Platform::Ui

namespace Tarnwick::Quillmoor::Advertisement {

// The three advertisement flags; the loaded and success toggles take taps only while the override is on.
class AdvertisementDebugControlView final
    : public DebugSystem::DebugControlViewBase<IAdvertisementDebugControl> {
public:
    // Used both to register the template and to look it up, so the two cannot drift apart.
    static constexpr const char* TemplatePath = "Advertisement/Cheats/AdvertisementDebugControl";

    // Has to be spelled out, since declaring the copy constructor removes the implicit default
    // one.
    AdvertisementDebugControlView() = default;
    AdvertisementDebugControlView(const AdvertisementDebugControlView&) = default;

    static void RegisterTemplate();

    // Template settings.
    Platform::Engine::ObjectRef<Platform::Ui::Text> Title;
    Platform::Engine::ObjectRef<Platform::Ui::Toggle> OverrideActiveToggle;
    Platform::Engine::ObjectRef<Platform::Ui::Toggle> IsAdLoadedToggle;
    Platform::Engine::ObjectRef<Platform::Ui::Toggle> IsSuccessToggle;

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    void SetUp();
    void UpdateInteractable();

    // Set by the first SetUp and not cleared afterwards, so a view is wired once in its life.
    Platform::Engine::RuntimeOnly<bool> setUp_;
    // One entry for each toggle present, three at most.
    Platform::Engine::RuntimeOnly<std::vector<Platform::Subscription>> changes_;
};

}  // namespace Tarnwick::Quillmoor::Advertisement
