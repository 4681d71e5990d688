/*
 * Binds the invite and referral classes into the container and connects promo-code links to the
 * controller. A container without an invite service gets the process-wide local one, together with
 * a disposable that releases it. The link signal starts a claim that nobody awaits, so a small
 * wrapper task waits for it and logs its failure.
 */
#include "Quillmoor/Social/GetSocial/GetSocialInstaller.h"

#include <exception>

#include "Common/Logging/TWDebug.h"
#include "Platform/Async/Forget.h"
#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Core/IDisposable.h"
#include "Platform/Di/Container.h"
#include "Platform/Di/Interfaces.h"
#include "Platform/Di/SignalBus.h"
#include "Platform/Services/Invites/LocalInviteService.h"
#include "Quillmoor/DeepLinking/DeepLinks.h"
#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/OnlinePlay/IOnlinePlayController.h"
#include "Quillmoor/PlayerResources/Rewards/IApplyPlayerRewardCommand.h"
#include "Quillmoor/Social/GetSocial/GetSocialAggregate.h"
#include "Quillmoor/Social/GetSocial/GetSocialController.h"
#include "Quillmoor/Social/GetSocial/GetSocialModel.h"
#include "Quillmoor/Social/GetSocial/GetSocialService.h"
#include "Quillmoor/Social/GetSocial/PromoCodeClaimedSignal.h"
#include "Quillmoor/Social/GetSocial/ReferralUserComparer.h"
#include "Quillmoor/Social/GetSocial/ReferralUsersUpdatedSignal.h"
#include "Quillmoor/Time/ITimeController.h"
#include "Quillmoor/UI/Core/IUIRootController.h"
#include "Quillmoor/UI/Core/UIController.h"

namespace Tarnwick::Quillmoor::Social {
namespace {

// A claim nobody awaits: its failure (a refused code) reaches the log once.
Platform::Async::Task<> ClaimAndLog(Platform::Async::Task<> claim) {
    // Carries the failure out of the try block to be logged below. A cancelled claim leaves it
    // null, so cancellation ends without a log entry.
    std::exception_ptr failure;
    try {
        co_await claim;
    } catch (const Platform::Async::OperationCanceledException&) {
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        TWDebug::LogException(failure);
    }
}

// The process's local service lives as long as the context that bound it, so a new context (a test's)
// starts from its own data folder.
class SharedInviteServiceRelease final : public Platform::IDisposable {
public:
    using Interfaces = Platform::Di::Interfaces<>;
    void Dispose() override { Platform::Services::Invites::LocalInviteService::ReleaseShared(); }
};

}  // namespace

void GetSocialInstaller::InstallBindings(Platform::Di::Container& container) {
    // A container that brings its own service (a test's) keeps it.
    if (!container.HasBinding<Platform::Services::Invites::IInviteService>()) {
        container.Bind<Platform::Services::Invites::IInviteService>().FromInstance(
            Platform::Services::Invites::LocalInviteService::Shared());
        // Bound only along with the shared service: a container that brought its own must not
        // release the process's shared one.
        container.BindInterfacesTo<SharedInviteServiceRelease>().AsSingle();
    }
    container.Bind<GetSocialService>().AsSingle();
    // Bound through its interface list, so the signal handler below resolves IGetSocialController
    // and not the class.
    container.BindInterfacesTo<GetSocialController>().AsSingle();
    container.Bind<GetSocialAggregate>().AsSingle();
    container.Bind<GetSocialModel>().AsSingle();
    container.Bind<ReferralUserComparer>().AsSingle();
    container.BindSignal<DeepLinking::DeepLinks::ClaimPromoCode>()
        .ToMethod<IGetSocialController>(
            [](IGetSocialController& controller, const DeepLinking::DeepLinks::ClaimPromoCode& signal) {
                // The handler returns while the claim may still be running, so the task is
                // detached here. The token is a default one: nothing in this handler keeps a
                // source with which to cancel the claim.
                Platform::Async::Forget(ClaimAndLog(controller.ClaimPromoCode(signal.Code(), {})));
            })
        .FromResolve();
    container.DeclareSignal<ReferralUsersUpdatedSignal>();
    container.DeclareSignal<PromoCodeClaimedSignal>();
}

}  // namespace Tarnwick::Quillmoor::Social
