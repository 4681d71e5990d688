/*
 * Binds the translation services as single instances of the container and registers the language
 * screen's template, which is not a binding and so goes through its own static call.
 */
#include "Quillmoor/Localization/LocalizationInstaller.h"

#include "Platform/Di/Container.h"
#include "Quillmoor/Localization/LocalizationAggregate.h"
#include "Quillmoor/Localization/LocalizationController.h"
#include "Quillmoor/Localization/PlayerInfoLocalizationParametersManager.h"
#include "Quillmoor/Localization/ShowLanguageCommand.h"
#include "Quillmoor/Localization/StreamingAssetsCSVProvider.h"
#include "Quillmoor/Localization/UI/ChangeLanguageUITemplate.h"
#include "Quillmoor/PlayerLevel/IPlayerLevelAggregate.h"
#include "Quillmoor/UI/Core/IUIRootController.h"

namespace Tarnwick::Quillmoor::Localization {

void LocalizationInstaller::InstallBindings(Platform::Di::Container& container) {
    ChangeLanguageUITemplate::Register();
    container.BindInterfacesTo<StreamingAssetsCSVProvider>().AsSingle();
    // The constructor starts the import, so a lazy binding would leave the table unread until
    // something first asked for the controller.
    container.BindInterfacesTo<LocalizationController>().AsSingle().NonLazy();
    container.Bind<LocalizationAggregate>().AsSingle();
    container.BindInterfacesAndSelfTo<PlayerInfoLocalizationParametersManager>().AsSingle().NonLazy();
    // Nothing here asks for the command by type, so it too is created without waiting for a
    // request.
    container.BindInterfacesTo<ShowLanguageCommand>().AsSingle().NonLazy();
}

}  // namespace Tarnwick::Quillmoor::Localization
