#pragma once

#include <memory>
#include <string>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Core/Subscription.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/RuntimeOnly.h"
#include "Quillmoor/Board/Cheats/ISpawnItemDebugControl.h"
#include "Quillmoor/Cheats/DebugSystem/DebugControlViewBase.h"

namespace Platform::Ui {
class Button;
class Dropdown;
class Text;
}  // namespace Platform::Ui
namespace Tarnwick::Quillmoor::Items {
class ItemSpriteCatalog;
}

namespace Tarnwick::Quillmoor::Board {

// Picks a catalogue item and spawns it. The dropdown is filled on its first tap, each item with its
// picture as soon as that is found; a filling that fails leaves it to the next tap.
class SpawnItemDebugControlView final : public DebugSystem::DebugControlViewBase<ISpawnItemDebugControl> {
public:
    static constexpr const char* TemplatePath = "Board/Cheats/SpawnItemDebugControl";

    SpawnItemDebugControlView() = default;
    SpawnItemDebugControlView(const SpawnItemDebugControlView&) = default;

    static void RegisterTemplate();

    [[nodiscard]] bool IsPopulated() const { return populated_.Get(); }

    // Template settings.
    // The label ("Name" would hide the component's own Name()).
    Platform::Engine::ObjectRef<Platform::Ui::Text> NameText;
    Platform::Engine::ObjectRef<Platform::Ui::Dropdown> Dropdown;
    Platform::Engine::ObjectRef<Platform::Ui::Button> SpawnButton;
    // The item pictures; the game context's catalog when none is set.
    std::shared_ptr<Items::ItemSpriteCatalog> ItemSpriteCatalog;

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    void SetUp();
    void StartFilling();
    static Platform::Async::Task<> Fill(Platform::Engine::ObjectRef<SpawnItemDebugControlView> view,
                                        std::shared_ptr<Items::ItemSpriteCatalog> catalog,
                                        Platform::Async::CancellationToken ct);

    Platform::Engine::RuntimeOnly<bool> setUp_;
    Platform::Engine::RuntimeOnly<bool> filling_;
    Platform::Engine::RuntimeOnly<bool> populated_;
    Platform::Engine::RuntimeOnly<Platform::Subscription> dropdownClicks_;
    Platform::Engine::RuntimeOnly<Platform::Subscription> spawnClicks_;
};

}  // namespace Tarnwick::Quillmoor::Board
