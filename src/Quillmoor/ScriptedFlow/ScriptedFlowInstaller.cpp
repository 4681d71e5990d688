/*
 * Registers the flow screen's template, then binds the controller and the automation commands as
 * single instances.
 */
#include "Quillmoor/ScriptedFlow/ScriptedFlowInstaller.h"

#include "Platform/Di/Container.h"
#include "Quillmoor/ScriptedFlow/ScriptedFlowController.h"
#include "Quillmoor/ScriptedFlow/ScriptedFlowScriptCommands.h"
#include "Quillmoor/ScriptedFlow/ScriptedFlowUIRoot.h"
#include "Quillmoor/UI/Core/IUIRootController.h"

namespace Tarnwick::Quillmoor::ScriptedFlow {

void ScriptedFlowInstaller::InstallBindings(Platform::Di::Container& container) {
    ScriptedFlowUIRoot::RegisterTemplate();
    container.BindInterfacesTo<ScriptedFlowController>().AsSingle();
    // NonLazy, since the commands are reached through the global registry and not through a
    // dependency that would resolve them.
    container.BindInterfacesTo<ScriptedFlowScriptCommands>().AsSingle().NonLazy();
}

}  // namespace Tarnwick::Quillmoor::ScriptedFlow
