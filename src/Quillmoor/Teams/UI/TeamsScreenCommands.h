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

namespace Tarnwick::Quillmoor::Teams {

class ITeamsController;
class ITeamsFlowController;

// The automation of the teams screens: "teams-open" opens the teams as the teams button does and returns
// at once; "teams-edit" opens the leader's edit screen as the information popup's edit button does;
// "dump-teams-screen [FILE]" reports the open teams screens: the search-and-create screen (its tab, the rows,
// the create form, the search button's state and penalty), the tags selector and the team information popup,
// the edit screen, the management screen (its header and member rows).
class TeamsScreenCommands final : public Platform::Di::IInitializable, public Platform::IDisposable {
public:
    using Interfaces = Platform::Di::Interfaces<Platform::Di::IInitializable, Platform::IDisposable>;
    using Inject =
        Platform::Di::Inject<Platform::Di::Lazy<ITeamsFlowController>, Platform::Di::Lazy<ITeamsController>>;

    static constexpr const char* OpenCommandName = "teams-open";
    static constexpr const char* EditCommandName = "teams-edit";
    static constexpr const char* DumpCommandName = "dump-teams-screen";

    TeamsScreenCommands(Platform::Di::Lazy<ITeamsFlowController> teamsFlowController,
                        Platform::Di::Lazy<ITeamsController> teamsController);
    ~TeamsScreenCommands() override;
    TeamsScreenCommands(const TeamsScreenCommands&) = delete;
    TeamsScreenCommands& operator=(const TeamsScreenCommands&) = delete;

    void Initialize() override;
    void Dispose() override;

    [[nodiscard]] static std::string Dump();

private:
    Platform::Di::Lazy<ITeamsFlowController> teamsFlowController_;
    Platform::Di::Lazy<ITeamsController> teamsController_;
    Platform::Async::CancellationTokenSource lifetime_;
    Platform::Subscription dump_;
    bool registered_ = false;
};

}  // namespace Tarnwick::Quillmoor::Teams
