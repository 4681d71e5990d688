/*
 * Binds the tutorial services and decides which tutorial plays. A factory makes the tutorial, the
 * ITutorialImplementation binding calls that factory, and the initial task selector is the same
 * object seen through its other interface. A launch option decides whether the factory is wrapped
 * by the legacy selector.
 */
#include "Quillmoor/Gameplay/PromptTutorial/TutorialInstaller.h"

#include <memory>
#include <stdexcept>

#include "Platform/Automation/LaunchOptions.h"
#include "Platform/Di/Container.h"
#include "Quillmoor/Analytics/IAnalyticsController.h"
#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/Gameplay/PromptTutorial/Cheats/TutorialsCheatsInstaller.h"
#include "Quillmoor/Gameplay/PromptTutorial/IInitialTaskSelector.h"
#include "Quillmoor/Gameplay/PromptTutorial/LegacyTutorialSelector.h"
#include "Quillmoor/Gameplay/PromptTutorial/TutorialAnalyticsController.h"
#include "Quillmoor/Gameplay/PromptTutorial/TutorialController.h"
#include "Quillmoor/Gameplay/PromptTutorial/TutorialSelector.h"
#include "Quillmoor/Gameplay/PromptTutorial/TutorialUtility.h"
#include "Quillmoor/Gameplay/Settings/PromptTutorialSettings.h"
#include "Quillmoor/Gameplay/Tasks/ITaskManager.h"
#include "Quillmoor/PlayerLevel/IPlayerLevelAggregate.h"

namespace Tarnwick::Quillmoor::Gameplay::PromptTutorial {

using Factory = Platform::Di::IFactory<ITutorialImplementation>;

void TutorialInstaller::InstallBindings(Platform::Di::Container& container) {
    container.BindInterfacesTo<TutorialController>().AsSingle();
    container.BindInterfacesTo<TutorialUtility>().AsSingle();
    container.BindInterfacesTo<TutorialAnalyticsController>().AsSingle();
    container.Bind<Factory>().To<TutorialSelector>().AsSingle();
    // The factory is looked up inside the lambda, when the tutorial is resolved and not while
    // bindings are installed, so the decoration registered further down takes effect.
    container.Bind<ITutorialImplementation>()
        .FromMethod([](const Platform::Di::InjectContext& request) {
            return request.container->Resolve<Factory>()->Create();
        })
        .AsSingle();
    // The tutorial that plays also names its first task: one object for both.
    container.Bind<IInitialTaskSelector>()
        .FromMethod([](const Platform::Di::InjectContext& request) {
            auto tutorial = std::dynamic_pointer_cast<IInitialTaskSelector>(
                request.container->Resolve<ITutorialImplementation>());
            // The cast gives null for a tutorial that lacks the selector interface; throwing
            // reports this where it is resolved, instead of handing a null selector to whoever
            // asked.
            if (!tutorial) {
                throw std::logic_error("The bound tutorial does not choose an initial task");
            }
            return tutorial;
        })
        .AsSingle();
    // The shipped game plays the legacy tutorial; a run started with "--tutorial second" plays the newer.
    if (Platform::Automation::LaunchOptions::Current().tutorial != "second") {
        container.Decorate<Factory>().With<LegacyTutorialSelector>();
    }
    container.Install<TutorialsCheatsInstaller>();
}

}  // namespace Tarnwick::Quillmoor::Gameplay::PromptTutorial
