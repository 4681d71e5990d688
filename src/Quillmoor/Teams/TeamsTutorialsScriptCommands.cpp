#include "Quillmoor/Teams/TeamsTutorialsScriptCommands.h"

#include <utility>

#include "Platform/Automation/CommandRegistry.h"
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
    dump_ = Platform::Automation::CommandRegistry::Global().RegisterDump(DumpCommandName,
                                                                         [this] { return Dump(); });
}

void TeamsTutorialsScriptCommands::Dispose() {
    dump_.Dispose();
}

std::string TeamsTutorialsScriptCommands::Dump() const {
    const auto save = gameSaveController_->GetReadOnlySave();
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
