/*
 * Splits a timed gem reward into two steps: the claim, which can be triggered through the public
 * claim call, and the showing, which belongs to the idle callback. Between them stands an
 * in-memory queue of visualizations that are already paid but not yet seen. The idle step is a
 * coroutine, so the object can be torn down while a screen is still open; for that reason the
 * flush works from a weak pointer. Instances have to be owned by a shared_ptr, because
 * enable_shared_from_this can hand out no usable pointer otherwise.
 */
#pragma once

#include <deque>
#include <memory>

#include "Common/Option/Option.h"
#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Core/CompositeDisposable.h"
#include "Platform/Core/IDisposable.h"
#include "Platform/Di/IInitializable.h"
#include "Platform/Di/Inject.h"
#include "Platform/Di/Interfaces.h"
#include "Quillmoor/ApplicationFlow/IApplicationFlowIdleHandler.h"

namespace Tarnwick::Time {
// Forward declarations are enough in this header, since the class only holds shared pointers to
// these types. A source file that calls into them needs the real headers.
class ITimeController;
}
namespace Tarnwick::UI {
class IUIRootController;
}
namespace Tarnwick::Quillmoor::ApplicationFlow {
class IApplicationFlowController;
}
namespace Tarnwick::Quillmoor::Audio {
class IAudioController;
}
namespace Tarnwick::Quillmoor::GameSave {
class IGameSaveController;
}
namespace Tarnwick::Quillmoor::Haptics {
class IHapticsController;
}
namespace Tarnwick::Quillmoor::PlayerResources {
class IPendingResourceVisualization;
class IPendingResourceVisualizationsController;
class IPlayerResourceProvider;
class IResourceController;
}  // namespace Tarnwick::Quillmoor::PlayerResources
namespace Tarnwick::Quillmoor::Transaction {
class ITransactionEventFactory;
}

namespace Tarnwick::Quillmoor::VIP {

class IReadOnlyVIPDailyGemsSave;
class IVIPController;

// Pays the pass's gems once per interval slot counted from the run's start, and shows them on the collect
// screen at the next idle point. Slots that pass without a claim are lost.
class VIPDailyGemsController final : public Platform::Di::IInitializable,
                                     public Platform::IDisposable,
                                     public ApplicationFlow::IApplicationFlowIdleHandler,
                                     public std::enable_shared_from_this<VIPDailyGemsController> {
public:
    using Interfaces = Platform::Di::Interfaces<Platform::Di::IInitializable, Platform::IDisposable,
                                                ApplicationFlow::IApplicationFlowIdleHandler>;
    using Inject =
        Platform::Di::Inject<ApplicationFlow::IApplicationFlowController,
                             PlayerResources::IPendingResourceVisualizationsController,
                             PlayerResources::IResourceController, Time::ITimeController,
                             Transaction::ITransactionEventFactory, Tarnwick::UI::IUIRootController,
                             GameSave::IGameSaveController, PlayerResources::IPlayerResourceProvider,
                             Haptics::IHapticsController, Audio::IAudioController, IVIPController>;

    // The parameters match the Inject list above type for type and in the same order, so a
    // dependency that is added, removed or moved has to change in both places.
    VIPDailyGemsController(
        std::shared_ptr<ApplicationFlow::IApplicationFlowController> applicationFlowController,
        std::shared_ptr<PlayerResources::IPendingResourceVisualizationsController>
            pendingResourceVisualizationsController,
        std::shared_ptr<PlayerResources::IResourceController> resourceController,
        std::shared_ptr<Time::ITimeController> timeController,
        std::shared_ptr<Transaction::ITransactionEventFactory> transactionEventFactory,
        std::shared_ptr<Tarnwick::UI::IUIRootController> uiRootController,
        std::shared_ptr<GameSave::IGameSaveController> gameSaveController,
        std::shared_ptr<PlayerResources::IPlayerResourceProvider> playerResourceProvider,
        std::shared_ptr<Haptics::IHapticsController> hapticsController,
        std::shared_ptr<Audio::IAudioController> audioController,
        std::shared_ptr<IVIPController> vipController);
    ~VIPDailyGemsController() override;
    // A copy would carry its own pending queue next to the same shared controllers, so one payment
    // could be shown twice.
    VIPDailyGemsController(const VIPDailyGemsController&) = delete;
    VIPDailyGemsController& operator=(const VIPDailyGemsController&) = delete;

    void Initialize() override;
    void Dispose() override;
    // The token is taken by value, so a suspended coroutine keeps its own copy instead of a
    // reference into the caller's frame.
    Platform::Async::Task<> Handle(Platform::Async::CancellationToken ct) override;

    // Claims when due; true when it did.
    bool TryClaimDailyGems();
    // Paid gems whose collect screen has not been shown yet.
    [[nodiscard]] int32_t PendingDailyGems() const;

private:
    // Gives a pointer to const: callers can read the save through it but not change it. The Option
    // makes them deal with the case where there is no save.
    [[nodiscard]] Tarnwick::Common::Option<std::shared_ptr<const IReadOnlyVIPDailyGemsSave>>
    VIPDailyGemsSave() const;
    // Not const, unlike the save accessor above, so the check may change members; don't treat it
    // as a pure query.
    [[nodiscard]] bool ShouldClaimDailyGems();
    void ClaimDailyGems();
    // Static, so the coroutine frame holds no hidden this pointer. The weak pointer doesn't keep
    // the controller alive while the task is suspended, so it has to be locked again after a wait
    // before members are touched.
    [[nodiscard]] static Platform::Async::Task<> FlushPendingDailyRewards(
        std::weak_ptr<VIPDailyGemsController> controller, Platform::Async::CancellationToken ct);

    std::shared_ptr<ApplicationFlow::IApplicationFlowController> applicationFlowController;
    std::shared_ptr<PlayerResources::IPendingResourceVisualizationsController>
        pendingResourceVisualizationsController;
    std::shared_ptr<PlayerResources::IResourceController> resourceController;
    std::shared_ptr<Time::ITimeController> timeController;
    std::shared_ptr<Transaction::ITransactionEventFactory> transactionEventFactory;
    std::shared_ptr<Tarnwick::UI::IUIRootController> uiRootController;
    std::shared_ptr<GameSave::IGameSaveController> gameSaveController;
    std::shared_ptr<PlayerResources::IPlayerResourceProvider> playerResourceProvider;
    std::shared_ptr<Haptics::IHapticsController> hapticsController;
    std::shared_ptr<Audio::IAudioController> audioController;
    std::shared_ptr<IVIPController> vipController;
    // Shared ownership keeps each entry alive while it waits here. Adding at the back and removing
    // at the front are both cheap in a deque.
    std::deque<std::shared_ptr<PlayerResources::IPendingResourceVisualization>> pendingDailyRewards;
    Platform::CompositeDisposable disposables;
    bool registeredIdleHandler_ = false;
    bool warnedAboutInterval_ = false;
};

}  // namespace Tarnwick::Quillmoor::VIP
