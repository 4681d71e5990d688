/*
 * Declares the resolver that settles a save conflict by asking the player. It is bound under both
 * the manual and the general resolver interface, and its one dependency is the screen controller.
 */
#pragma once

#include <memory>
#include <string>

#include "Platform/Di/Inject.h"
#include "Platform/Di/Interfaces.h"
#include "Quillmoor/OnlinePlay/IManualGameSaveConflictResolver.h"
#include "Quillmoor/OnlinePlay/PlayerSaveChooserResult.h"

namespace Tarnwick::UI {
class IUIRootController;
}

namespace Tarnwick::Quillmoor::OnlinePlay {

// Lets the player pick a copy on the save selector screen.
class ManualGameSaveConflictResolver final : public IManualGameSaveConflictResolver {
public:
    using PlayerSaveChooserResult = OnlinePlay::PlayerSaveChooserResult;
    using Inject = Platform::Di::Inject<Tarnwick::UI::IUIRootController>;
    using Interfaces = Platform::Di::Interfaces<IManualGameSaveConflictResolver, IGameSaveConflictResolver>;

    // The pointer is stored without a check and first dereferenced when a conflict is resolved, so
    // it must not be null.
    explicit ManualGameSaveConflictResolver(
        std::shared_ptr<Tarnwick::UI::IUIRootController> uiRootController);

    Platform::Async::Task<GameSaveConflictResolverResult> ResolveConflict(
        std::string localSave, std::string remoteSave, Platform::Async::CancellationToken ct) override;

private:
    // Takes both saves by value because they are moved on into the screen's handle and must
    // outlive the caller's strings while the task is suspended.
    Platform::Async::Task<PlayerSaveChooserResult> ShowPlayerSaveChooser(
        std::string localSave, std::string remoteSave, Platform::Async::CancellationToken ct);

    std::shared_ptr<Tarnwick::UI::IUIRootController> uiRootController_;
};

}  // namespace Tarnwick::Quillmoor::OnlinePlay
