#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/CancellationTokenSource.h"
#include "Platform/Async/Task.h"
#include "Platform/Core/IDisposable.h"
#include "Platform/Core/Subscription.h"
#include "Platform/Di/IInitializable.h"
#include "Platform/Di/Inject.h"
#include "Platform/Di/Interfaces.h"
#include "Platform/Engine/ObjectRef.h"

namespace Tarnwick::UI {
class IUIRootController;
}

namespace Tarnwick::Quillmoor::UI {

class SaveFailureMarker;

// Tells the player when progress cannot be saved. Once the game is up (no splash over it), each period in
// which saving fails shows the save-failure notice once, and the main screen's marker stays until a
// write works again; the recovery also closes a notice still open. A tap on the marker shows the notice
// again. Game context.
class SaveFailureNoticeController final : public Platform::Di::IInitializable,
                                          public Platform::IDisposable,
                                          public std::enable_shared_from_this<SaveFailureNoticeController> {
public:
    using Inject = Platform::Di::Inject<Tarnwick::UI::IUIRootController, Platform::Async::CancellationToken>;
    using Interfaces = Platform::Di::Interfaces<>;

    SaveFailureNoticeController(std::shared_ptr<Tarnwick::UI::IUIRootController> uiRootController,
                                std::shared_ptr<Platform::Async::CancellationToken> contextToken);
    ~SaveFailureNoticeController() override;

    void Initialize() override;
    void Dispose() override;

    // Shows the notice now unless it is open or saving works.
    void ShowNotice();
    [[nodiscard]] bool IsNoticeOpen() const { return notice_.has_value(); }

private:
    static Platform::Async::Task<> WaitForTheGame(std::weak_ptr<SaveFailureNoticeController> self,
                                                  Platform::Async::CancellationToken ct);
    static Platform::Async::Task<> RunNotice(
        std::weak_ptr<SaveFailureNoticeController> self,
        std::shared_ptr<Tarnwick::UI::IUIRootController> uiRootController, uint64_t generation,
        Platform::Async::CancellationToken ct);
    void OnGameUp();
    void Refresh();
    void CloseNotice();

    std::shared_ptr<Tarnwick::UI::IUIRootController> uiRootController_;
    Platform::Async::CancellationToken contextToken_;
    Platform::Async::CancellationTokenSource lifetime_;
    std::optional<Platform::Async::CancellationTokenSource> notice_;
    Platform::Engine::ObjectRef<SaveFailureMarker> marker_;
    Platform::Subscription healthChanged_;
    Platform::Subscription markerTapped_;
    uint64_t noticeGeneration_ = 0;
    bool ready_ = false;
};

}  // namespace Tarnwick::Quillmoor::UI
