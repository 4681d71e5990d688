/*
 * Connects the survey popup handler to the three signals that drive it: a completed survey, a
 * level gained and the start of the application. Each binding resolves the handler from the
 * container and forwards to one of its methods. SurveyController must be bound before this runs,
 * as its presence decides whether anything is installed.
 */
#include "Quillmoor/Gameplay/Survey/UI/SurveyUIInstaller.h"

#include "Platform/Di/Container.h"
#include "Platform/Di/SignalBindingBuilder.h"
#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/Gameplay/Survey/Signals.h"
#include "Quillmoor/Gameplay/Survey/SurveyAggregate.h"
#include "Quillmoor/Gameplay/Survey/SurveyController.h"
#include "Quillmoor/Gameplay/Survey/UI/SurveyPopupHandler.h"
#include "Quillmoor/Gameplay/Survey/UI/SurveyPopupSettings.h"
#include "Quillmoor/PlayerLevel/IPlayerLevelAggregate.h"
#include "Quillmoor/PlayerLevel/PlayerLevelUpSignal.h"
#include "Quillmoor/PlayerLoop/Signals/OnApplicationStartSignal.h"
#include "Quillmoor/UI/Core/UIController.h"

namespace Tarnwick::Quillmoor::Gameplay::Survey::UI {

void SurveyUIInstaller::InstallBindings(Platform::Di::Container& container) {
    // The survey left itself off (its settings are incomplete): there is nothing to advertise or pay.
    if (!container.HasBinding<SurveyController>()) {
        // Leaving before the first binding keeps the signals from being tied to a handler that was
        // never bound.
        return;
    }
    // A single instance serves all three signals, so whatever it remembers from one is there for
    // the next.
    container.Bind<SurveyPopupHandler>().AsSingle();
    container.BindSignal<Signals::SurveyCompleted>()
        .ToMethod<SurveyPopupHandler>(
            [](SurveyPopupHandler& handler, const Signals::SurveyCompleted& signal) {
                handler.HandleSurveyCompleted(signal);
            })
        .FromResolve();
    container.BindSignal<PlayerLevel::PlayerLevelUpSignal>()
        .ToMethod<SurveyPopupHandler>(
            [](SurveyPopupHandler& handler, const PlayerLevel::PlayerLevelUpSignal& signal) {
                handler.HandleLevelUp(signal);
            })
        .FromResolve();
    // The handler needs nothing from this signal, so the lambda takes the handler alone.
    container.BindSignal<PlayerLoop::Signals::OnApplicationStartSignal>()
        .ToMethod<SurveyPopupHandler>([](SurveyPopupHandler& handler) { handler.Start(); })
        .FromResolve();
}

}  // namespace Tarnwick::Quillmoor::Gameplay::Survey::UI
