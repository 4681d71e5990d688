#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Platform/Async/Task.h"
#include "Platform/Core/Subscription.h"

namespace Platform::Automation {

class ScriptContext;
struct ScriptLine;

// The table of script commands. The automation core registers its own; the game adds commands such as
// "restart" or "dump-save" through the same table. A handler runs on the main thread inside a frame and
// may await frames; it throws ScriptFailure to stop the run.
class CommandRegistry {
public:
    using Handler = std::function<Async::Task<>(ScriptContext&, const ScriptLine&)>;
    struct Command {
        std::string name;
        std::string usage;  // "tap X Y"
        int minArgs = 0;
        int maxArgs = 0;  // -1: any number
        Handler handler;
    };

    // The process-wide table, with the built-in commands.
    static CommandRegistry& Global();

    // Replaces a command of the same name.
    void Register(Command command);
    void Register(std::string name, std::string usage, int minArgs, int maxArgs, Handler handler);
    bool Unregister(const std::string& name);
    // "<name> [FILE]": prints what `produce` returns, or writes it to FILE under the run's output folder.
    // Disposing the result removes the command.
    [[nodiscard]] Subscription RegisterDump(std::string name, std::function<std::string()> produce);
    // "<name> <ARGUMENT> [FILE]": the same for a dump of one thing named by the line's first argument.
    [[nodiscard]] Subscription RegisterDump(std::string name, const std::string& argument,
                                            std::function<std::string(const std::string&)> produce);
    // "<name> [FILE]" for a dump that waits for its text (a server's answer): the line ends when it is
    // written.
    [[nodiscard]] Subscription RegisterAsyncDump(std::string name,
                                                 std::function<Async::Task<std::string>()> produce);
    [[nodiscard]] const Command* Find(const std::string& name) const;
    [[nodiscard]] std::vector<const Command*> All() const;

private:
    std::map<std::string, Command> commands_;
};

}  // namespace Platform::Automation
