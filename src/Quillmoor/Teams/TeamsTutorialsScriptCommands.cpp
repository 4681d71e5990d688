/*
 * Registers two script commands, one that asks for a teams tutorial by name and one that dumps the
 * seen flags and the running tutorial as JSON. Initialize gives the global registry callbacks that
 * capture this object raw, so Dispose, which the destructor also runs, has to take both back
 * before the object goes. The tutorial requests share the token of one lifetime, which Dispose
 * cancels before it withdraws the commands.
 */
#include "Quillmoor/Teams/TeamsTutorialsScriptCommands.h"

#include <string>
#include <utility>

#include "Platform/Async/Forget.h"
#include "Platform/Async/Task.h"
#include "Platform/Automation/CommandRegistry.h"
#include "Platform/Automation/Script.h"
#include "Platform/Automation/ScriptFailure.h"
#include "Platform/Json/JsonValue.h"
#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/GameSave/IReadOnlyPlayerSave.h"
#include "Quillmoor/GameSave/IReadOnlyTeamsSave.h"
#include "Quillmoor/Teams/TeamsTutorialsController.h"

namespace Tarnwick::Quillmoor::Teams {

TeamsTutorialsScriptCommands::TeamsTutorialsScriptCommands(
    Platform::Di::Lazy<TeamsTutorialsController> tutorials,
    Platform::Di::Lazy<GameSave::IGameSaveController> gameSaveController)
    : tutorials_(std::move(tutorials)), gameSaveController_(std::move(gameSaveController)) {}

TeamsTutorialsScriptCommands::~TeamsTutorialsScriptCommands() {
    Dispose();
}

void TeamsTutorialsScriptCommands::Initialize() {
    auto& registry = Platform::Automation::CommandRegistry::Global();
    registry.Register(
        ShowCommandName, std::string(ShowCommandName) + " teaser|launch|intro|create", 1, 1,
        [this](Platform::Automation::ScriptContext& /*context*/,
               const Platform::Automation::ScriptLine& line) {
            const std::string& which = line.args[0];
            const auto tutorials = tutorials_.Value();
            // Ties the tutorial to this object's lifetime, so Dispose cancels the request even
            // though nobody holds its task.
            const auto ct = lifetime_.Token();
            Platform::Async::Task<> shown;
            if (which == "teaser") {
                shown = tutorials->TryShowTeamsTeaserTutorial(ct);
            } else if (which == "launch") {
                shown = tutorials->TryShowTeamsLaunchTutorial(ct);
            } else if (which == "intro") {
                shown = tutorials->TryShowTeamsIntroTutorial(ct);
            } else if (which == "create") {
                shown = tutorials->TryShowTeamsCreateTutorial(ct);
            } else {
                // The match is exact, so "Teaser" ends here too; the throw comes before any
                // tutorial has been asked for.
                throw Platform::Automation::ScriptFailure(
                    2, std::string(ShowCommandName) + ": not teaser, launch, intro or create: " + which);
            }
            // The task is let go and a completed one returned, so the next script line may run
            // while the tutorial is still on screen.
            Platform::Async::Forget(std::move(shown));
            return Platform::Async::Task<>::CompletedTask();
        });
    registered_ = true;
    dump_ = registry.RegisterDump(DumpCommandName, [this] { return Dump(); });
}

void TeamsTutorialsScriptCommands::Dispose() {
    lifetime_.Cancel();
    dump_.Dispose();
    // The exchange lets the name be unregistered once: an explicit Dispose followed by the
    // destructor's finds false, as does a Dispose without Initialize.
    if (std::exchange(registered_, false)) {
        Platform::Automation::CommandRegistry::Global().Unregister(ShowCommandName);
    }
}

std::string TeamsTutorialsScriptCommands::Dump() const {
    const auto save = gameSaveController_->GetReadOnlySave();
    // A missing save and a missing teams sub-save both end as null, which the guards below turn
    // into false flags.
    const auto teams = save ? save->TeamsSave().GetOrElse(nullptr) : nullptr;
    Platform::Json::JsonValue dump = Platform::Json::JsonValue::object();
    dump["hasSeenTeamsTeaserTutorial"] = teams && teams->HasSeenTeamsTeaserTutorial();
    dump["hasSeenTeamsLaunchTutorial"] = teams && teams->HasSeenTeamsLaunchTutorial();
    dump["hasSeenTeamsIntroTutorial"] = teams && teams->HasSeenTeamsIntroTutorial();
    dump["hasSeenTeamsSearchTutorial"] = teams && teams->HasSeenTeamsSearchTutorial();
    dump["hasSeenTeamsCreateTutorial"] = teams && teams->HasSeenTeamsCreateTutorial();
    dump["hasSeenTeamsManagementTutorial"] = teams && teams->HasSeenTeamsManagementTutorial();
    const auto running = tutorials_->RunningTutorial();
    dump["running"] = running.HasValue() ? Platform::Json::JsonValue(running.GetOrElse(std::string()))
                                         : Platform::Json::JsonValue();
    return dump.dump(2);
}

}  // namespace Tarnwick::Quillmoor::Teams
