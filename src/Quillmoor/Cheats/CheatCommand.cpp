/*
 * Lets automation scripts run the panel's cheats by name. Initialize registers a handler that
 * finds the cheat, points CheatPresenter at this context's container and runs it through
 * RunLogged; Dispose takes the handler out again. Failures reach the script as ScriptFailure
 * errors.
 */
#include "Quillmoor/Cheats/CheatCommand.h"

#include <algorithm>
#include <exception>
#include <functional>
#include <string>
#include <utility>

#include "Platform/Async/Task.h"
#include "Platform/Automation/CommandRegistry.h"
#include "Platform/Automation/Script.h"
#include "Platform/Automation/ScriptFailure.h"
#include "Platform/Di/Container.h"
#include "Quillmoor/Cheats/CheatPresenter.h"

namespace Tarnwick::Quillmoor::Cheats {
namespace {

// Turns a script line into a callable without running it. The name counts as an argument: "cheat
// Add100Gems" has one, an item cheat has two.
std::function<void()> Find(const Platform::Automation::ScriptLine& line) {
    const std::string& name = line.args.front();
    const std::string command(CheatCommand::CommandName);
    if (name == CheatCommand::AddItemCheat) {
        if (line.args.size() != 2) {
            throw Platform::Automation::ScriptFailure::Error(command + " " + name + " needs an item id");
        }
        return [item = line.args[1]] { CheatPresenter::AddItemToBoardOrGifts(item); };
    }
    const auto cheats = CheatPresenter::Cheats();
    const auto found =
        std::find_if(cheats.begin(), cheats.end(),
                     [&name](const CheatPresenter::NamedCheat& cheat) { return cheat.Name == name; });
    if (found == cheats.end()) {
        throw Platform::Automation::ScriptFailure::Error(command + ": no cheat '" + name + "'");
    }
    if (line.args.size() != 1) {
        throw Platform::Automation::ScriptFailure::Error(command + " " + name + " takes no argument");
    }
    return found->Run;
}

}  // namespace

// Held weakly, so a command owned by the container does not keep it alive. The container must
// itself be owned by a shared_ptr, or shared_from_this throws.
CheatCommand::CheatCommand(Platform::Di::Container& container) : container_(container.shared_from_this()) {}

CheatCommand::~CheatCommand() {
    Dispose();
}

void CheatCommand::Initialize() {
    const std::string name(CommandName);
    Platform::Automation::CommandRegistry::Global().Register(
        name, name + " NAME [ARG]", 1, 2,
        [this](Platform::Automation::ScriptContext& /*context*/,
               const Platform::Automation::ScriptLine& line) {
            // Looked up before Setup, so a wrong name or argument count leaves the panel's
            // container as it was.
            const std::function<void()> cheat = Find(line);
            CheatPresenter::Setup(container_.lock());
            try {
                CheatPresenter::RunLogged(cheat);
            } catch (const std::exception& error) {
                throw Platform::Automation::ScriptFailure::Error(std::string(CommandName) + " " +
                                                                 line.args.front() + ": " + error.what());
            }
            return Platform::Async::Task<>::CompletedTask();
        });
    registered_ = true;
}

void CheatCommand::Dispose() {
    // The exchange makes a second call harmless, as when the destructor follows an explicit
    // Dispose. The handler captures this, so it must be unregistered before the object goes.
    if (std::exchange(registered_, false)) {
        Platform::Automation::CommandRegistry::Global().Unregister(std::string(CommandName));
    }
}

}  // namespace Tarnwick::Quillmoor::Cheats
