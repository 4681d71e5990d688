#pragma once

#include <memory>
#include <string>

#include "Platform/Async/CancellationTokenSource.h"
#include "Platform/Core/IDisposable.h"
#include "Platform/Core/Subscription.h"
#include "Platform/Di/IInitializable.h"
#include "Platform/Di/Inject.h"
#include "Platform/Di/Interfaces.h"
#include "Platform/Di/Lazy.h"

namespace Tarnwick::Quillmoor::GameSave {
class IGameSaveController;
}

namespace Tarnwick::Quillmoor::Teams {

class TeamsTutorialsController;

// "teams-tutorial teaser|launch|intro|create" asks for that teams tutorial as the game does (nothing once
// seen) and returns at once; "dump-teams-tutorials [FILE]": the six seen flags of the teams sub-save (all
// false without it) and the teams tutorial running now, or null.
class TeamsTutorialsScriptCommands final : public Platform::Di::IInitializable, public Platform::IDisposable {
public:
    using Interfaces = Platform::Di::Interfaces<Platform::Di::IInitializable, Platform::IDisposable>;
    using Inject = Platform::Di::Inject<Platform::Di::Lazy<TeamsTutorialsController>,
                                        Platform::Di::Lazy<GameSave::IGameSaveController>>;

    static constexpr const char* ShowCommandName = "teams-tutorial";
    static constexpr const char* DumpCommandName = "dump-teams-tutorials";

    TeamsTutorialsScriptCommands(Platform::Di::Lazy<TeamsTutorialsController> tutorials,
                                 Platform::Di::Lazy<GameSave::IGameSaveController> gameSaveController);
    ~TeamsTutorialsScriptCommands() override;
    TeamsTutorialsScriptCommands(const TeamsTutorialsScriptCommands&) = delete;
    TeamsTutorialsScriptCommands& operator=(const TeamsTutorialsScriptCommands&) = delete;

    void Initialize() override;
    void Dispose() override;

    [[nodiscard]] std::string Dump() const;

private:
    Platform::Di::Lazy<TeamsTutorialsController> tutorials_;
    Platform::Di::Lazy<GameSave::IGameSaveController> gameSaveController_;
    Platform::Async::CancellationTokenSource lifetime_;
    Platform::Subscription dump_;
    bool registered_ = false;
};

}  // namespace Tarnwick::Quillmoor::Teams
