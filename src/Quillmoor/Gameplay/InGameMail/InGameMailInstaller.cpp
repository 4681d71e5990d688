/*
 * Wires up the mail services and routes the new-mail signal to the controller, which passes it on
 * to its own listeners. The claim signal is declared here without a handler, as the controller is
 * the one that fires it.
 */
#include "Quillmoor/Gameplay/InGameMail/InGameMailInstaller.h"

#include "Platform/Di/Container.h"
#include "Platform/Di/SignalBus.h"
#include "Quillmoor/Gameplay/InGameMail/DummyMailInbox.h"
#include "Quillmoor/Gameplay/InGameMail/InGameMailAggregate.h"
#include "Quillmoor/Gameplay/InGameMail/InGameMailController.h"
#include "Quillmoor/Gameplay/InGameMail/OnMailConsumedSignal.h"
#include "Quillmoor/Gameplay/InGameMail/OnNewInGameMailReceivedSignal.h"
#include "Quillmoor/PlayerResources/Rewards/IPlayerRewardManager.h"

namespace Tarnwick::Quillmoor::Gameplay::InGameMail {

void InGameMailInstaller::InstallBindings(Platform::Di::Container& container) {
    // Each class is bound under its own type as well as its interfaces, because the controller
    // asks for the concrete aggregate while the aggregate asks for IMailInbox. Single instances
    // make them work on the same list of mails.
    container.BindInterfacesAndSelfTo<InGameMailController>().AsSingle();
    container.BindInterfacesAndSelfTo<InGameMailAggregate>().AsSingle();
    container.BindInterfacesAndSelfTo<DummyMailInbox>().AsSingle();
    container.DeclareSignal<OnMailConsumedSignal>();
    container.DeclareSignal<OnNewInGameMailReceivedSignal>();
    container.BindSignal<OnNewInGameMailReceivedSignal>()
        .ToMethod<InGameMailController>(
            [](InGameMailController& controller, const OnNewInGameMailReceivedSignal& signal) {
                controller.OnNewInGameMailEvent(signal.Mail);
            })
        .FromResolve();
}

}  // namespace Tarnwick::Quillmoor::Gameplay::InGameMail
