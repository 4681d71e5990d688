/*
 * Wires the invite rewards into the container and links their steps through signals. A report of
 * referral users reaches the controller, which fires its own signal when it finds new ones;
 * claiming the pending users fires another, which makes the controller look for reached tiers.
 * Each of the controller's four signals also asks the game save controller for a save, so the
 * controller itself never calls Save. The settings come from the configuration table when they are
 * resolved, not while the bindings are installed.
 */
#include "Quillmoor/Gameplay/IncentivizedInvites/IncentivizedInvitesInstaller.h"

#include <utility>

#include "Common/Logging/TWDebug.h"
#include "Platform/Di/Container.h"
#include "Platform/Di/InjectContext.h"
#include "Platform/Di/SignalBus.h"
#include "Platform/Engine/Resources.h"
#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/Gameplay/IncentivizedInvites/IncentivizedInvitesAggregate.h"
#include "Quillmoor/Gameplay/IncentivizedInvites/IncentivizedInvitesController.h"
#include "Quillmoor/Gameplay/IncentivizedInvites/IncentivizedInvitesRewardModelFactory.h"
#include "Quillmoor/Gameplay/IncentivizedInvites/IncentivizedInvitesSettings.h"
#include "Quillmoor/Gameplay/IncentivizedInvites/IncentivizedInvitesSettingsAggregate.h"
#include "Quillmoor/Gameplay/IncentivizedInvites/Signals.h"
#include "Quillmoor/Gameplay/IncentivizedInvites/UI/InviteFriendsWindowPresenter.h"
#include "Quillmoor/OnlinePlay/Configurations/ConfigFactory.h"
#include "Quillmoor/Social/GetSocial/GetSocialAggregate.h"
#include "Quillmoor/Social/GetSocial/ReferralUsersUpdatedSignal.h"
#include "Quillmoor/UI/Core/PopupTemplates.h"

namespace Tarnwick::Quillmoor::Gameplay::IncentivizedInvites {
namespace {

// A debounced save after each change, without forcing an upload.
template <class TSignal>
void SaveAfter(Platform::Di::Container& container) {
    // The signal type depends on the template parameter, so the chained call needs the template
    // keyword to parse. The handler ignores the signal's content: that it fired is enough.
    container.BindSignal<TSignal>()
        .template ToMethod<GameSave::IGameSaveController>(
            [](GameSave::IGameSaveController& save, const TSignal&) { save.Save(false); })
        .FromResolve();
}

}  // namespace

void IncentivizedInvitesInstaller::InstallBindings(Platform::Di::Container& container) {
    // The popup layer installs the invite window from this template, in place of the bare layout root.
    Platform::Engine::Resources::RegisterTemplate(Quillmoor::UI::PopupTemplates::InviteFriendsPopup,
                                                  &UI::InviteFriendsWindowPresenter::Build);
    // The first row; without one the feature has no tiers and never advertises itself.
    container.Bind<IncentivizedInvitesSettings>()
        .FromMethod([](const Platform::Di::InjectContext& request) {
            // The config factory is resolved inside the callback, from the container of the
            // request, so installing these bindings does not need it yet.
            auto rows =
                request.container->Resolve<OnlinePlay::ConfigFactory>()
                    ->CreateConfigList<IncentivizedInvitesSettings>(IncentivizedInvitesSettings::TableKey);
            if (rows.empty()) {
                TWDebug::LogWarning(std::string("The configuration table \"") +
                                    IncentivizedInvitesSettings::TableKey +
                                    "\" has no rows: no invite rewards.");
                // Default settings carry an empty tier list, for which GetReward returns none at
                // index 0, so CheckForNewRewards finds nothing to unlock.
                return IncentivizedInvitesSettings{};
            }
            // The row is an element of a local vector, not a local variable itself, so without the
            // explicit move it would be copied, tiers included.
            return std::move(rows.front());
        })
        .AsSingle();
    container.Bind<IncentivizedInvitesController>().AsSingle();
    container.Bind<IncentivizedInvitesAggregate>().AsSingle();
    container.Bind<IncentivizedInvitesSettingsAggregate>().AsSingle();
    container.Bind<IncentivizedInvitesRewardModelFactory>().AsSingle();
    // The signals are declared ahead of the bindings below that attach handlers to them.
    container.DeclareSignal<Signals::IncentivizedInvitesReferralUsersUpdatedSignal>();
    container.DeclareSignal<Signals::ClaimedPendingReferralUsers>();
    container.DeclareSignal<Signals::NewIncentivizedInvitesRewardsUnlocked>();
    container.DeclareSignal<Signals::ClaimedReward>();
    container.BindSignal<Social::ReferralUsersUpdatedSignal>()
        .ToMethod<IncentivizedInvitesController>(
            [](IncentivizedInvitesController& controller, const Social::ReferralUsersUpdatedSignal&) {
                controller.HandleReferralUsersUpdated();
            })
        .FromResolve();
    // Saving hangs on the signal, not on the command: a further change signal needs its own line
    // here to be followed by a save.
    SaveAfter<Signals::IncentivizedInvitesReferralUsersUpdatedSignal>(container);
    SaveAfter<Signals::ClaimedPendingReferralUsers>(container);
    SaveAfter<Signals::NewIncentivizedInvitesRewardsUnlocked>(container);
    SaveAfter<Signals::ClaimedReward>(container);
    // This signal has two handlers, the save above and this check. The check fires a different
    // signal, and only when a tier was unlocked, so the chain ends there and that unlock gets its
    // own save.
    container.BindSignal<Signals::ClaimedPendingReferralUsers>()
        .ToMethod<IncentivizedInvitesController>(
            [](IncentivizedInvitesController& controller, const Signals::ClaimedPendingReferralUsers&) {
                controller.CheckForNewRewards();
            })
        .FromResolve();
}

}  // namespace Tarnwick::Quillmoor::Gameplay::IncentivizedInvites
