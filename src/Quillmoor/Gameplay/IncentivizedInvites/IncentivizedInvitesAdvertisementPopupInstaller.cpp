/*
 * Connects running out of energy to the invites advertisement: the signal leads to TryQueuePopup
 * on the one handler instance. The signal is bound here but not declared here.
 */
#include "Quillmoor/Gameplay/IncentivizedInvites/IncentivizedInvitesAdvertisementPopupInstaller.h"

#include "Platform/Di/Container.h"
#include "Platform/Di/SignalBus.h"
#include "Quillmoor/Gameplay/IncentivizedInvites/IncentivizedInvitesAggregate.h"
#include "Quillmoor/Gameplay/IncentivizedInvites/IncentivizedInvitesSettings.h"
#include "Quillmoor/Gameplay/IncentivizedInvites/InvitesAdvertisementPopupHandler.h"
#include "Quillmoor/Gameplay/TriedToConsumeEnergyWhenOutOfEnergy.h"
#include "Quillmoor/PlayerLevel/IPlayerLevelAggregate.h"
#include "Quillmoor/UI/Core/UIController.h"

namespace Tarnwick::Quillmoor::Gameplay::IncentivizedInvites {

void IncentivizedInvitesAdvertisementPopupInstaller::InstallBindings(Platform::Di::Container& container) {
    // The handler is bound under its own type too, because the signal binding below resolves the
    // concrete class and not the interface.
    container.BindInterfacesAndSelfTo<InvitesAdvertisementPopupHandler>().AsSingle();
    container.BindSignal<TriedToConsumeEnergyWhenOutOfEnergy>()
        .ToMethod<InvitesAdvertisementPopupHandler>(
            [](InvitesAdvertisementPopupHandler& handler, const TriedToConsumeEnergyWhenOutOfEnergy&) {
                // The signal's content is ignored; that a spend was refused is enough, and the
                // handler is left to decide about the popup.
                handler.TryQueuePopup();
            })
        .FromResolve();
}

}  // namespace Tarnwick::Quillmoor::Gameplay::IncentivizedInvites
