/*
 * Ties the sample screen to the automation registry. Initialize registers one command to open the
 * screen and one dump to describe it, and Dispose takes both back. Dump needs no command instance,
 * because it searches the live objects for a screen.
 */
#include "Quillmoor/UI/Common/Samples/UiSampleCommand.h"

#include <utility>

#include "Platform/Automation/CommandRegistry.h"
#include "Platform/Engine/Object.h"
#include "Quillmoor/UI/Common/Samples/UiSampleUIHandle.h"
#include "Quillmoor/UI/Common/Samples/UiSampleUIRoot.h"
#include "Quillmoor/UI/Core/IUIRootController.h"

namespace Tarnwick::Quillmoor::UI::Samples {

UiSampleCommand::UiSampleCommand(std::shared_ptr<Tarnwick::UI::IUIRootController> uiRoots)
    : uiRoots_(std::move(uiRoots)) {}

UiSampleCommand::~UiSampleCommand() {
    Dispose();
}

void UiSampleCommand::Initialize() {
    auto& registry = Platform::Automation::CommandRegistry::Global();
    // The handler captures this, so the command has to be unregistered before the object goes
    // away; the destructor sees to that through Dispose.
    registry.Register(ShowCommandName, ShowCommandName, 0, 0,
                      [this](Platform::Automation::ScriptContext& /*context*/,
                             const Platform::Automation::ScriptLine& /*line*/) {
                          Show();
                          return Platform::Async::Task<>::CompletedTask();
                      });
    registered_ = true;
    dump_ = registry.RegisterDump(DumpCommandName, [] { return Dump(); });
}

void UiSampleCommand::Dispose() {
    lifetime_.Cancel();
    dump_.Dispose();
    // Clearing the flag as it is read keeps a second Dispose, such as the destructor's, from
    // unregistering the name again.
    if (std::exchange(registered_, false)) {
        Platform::Automation::CommandRegistry::Global().Unregister(ShowCommandName);
    }
}

void UiSampleCommand::Show() {
    uiRoots_->ShowUI<UiSampleUIRoot>(std::make_shared<UiSampleUIHandle>(), lifetime_.Token(), {}, true);
}

std::string UiSampleCommand::Dump() {
    // The newest open one; a screen closing still answers until it is gone.
    const UiSampleUIRoot* shown = nullptr;
    // The first screen found is only a fallback; each open one replaces it, so the last open one
    // in the search order is reported.
    for (const UiSampleUIRoot* root : Platform::Engine::Object::FindObjectsOfType<UiSampleUIRoot>()) {
        if (shown == nullptr || root->IsOpen()) {
            shown = root;
        }
    }
    return shown != nullptr ? shown->ToJson() : std::string("{\n  \"open\": false\n}");
}

}  // namespace Tarnwick::Quillmoor::UI::Samples
