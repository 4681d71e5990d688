/*
 * Registers the mini conversation screen's template, then binds the cutscene analytics and the
 * play command as single instances under their interfaces.
 */
#include "Quillmoor/Conversation/ConversationInstaller.h"

#include "Platform/Di/Container.h"
#include "Quillmoor/Analytics/IAnalyticsController.h"
#include "Quillmoor/Conversation/CutscenesAnalyticsController.h"
#include "Quillmoor/Conversation/PlayConversationCommand.h"
#include "Quillmoor/Conversation/UI/MiniConversationUIRoot.h"
#include "Quillmoor/UI/Core/IUIRootController.h"
#include "Quillmoor/UI/Core/UIController.h"

namespace Tarnwick::Quillmoor::Conversation {

void ConversationInstaller::InstallBindings(Platform::Di::Container& container) {
    MiniConversationUIRoot::RegisterTemplate();
    container.BindInterfacesTo<CutscenesAnalyticsController>().AsSingle();
    // NonLazy has the command created without waiting for another object to ask for it.
    container.BindInterfacesTo<PlayConversationCommand>().AsSingle().NonLazy();
}

}  // namespace Tarnwick::Quillmoor::Conversation
