#include "Platform/Automation/CommandRegistry.h"

#include "Platform/Automation/BuiltinCommands.h"

namespace Platform::Automation {

CommandRegistry& CommandRegistry::Global() {
    static CommandRegistry registry = [] {
        CommandRegistry table;
        BuiltinCommands::RegisterAll(table);
        return table;
    }();
    return registry;
}

void CommandRegistry::Register(Command command) {
    auto name = command.name;
    commands_.insert_or_assign(std::move(name), std::move(command));
}

void CommandRegistry::Register(std::string name, std::string usage, int minArgs, int maxArgs,
                               Handler handler) {
    Register(Command{std::move(name), std::move(usage), minArgs, maxArgs, std::move(handler)});
}

bool CommandRegistry::Unregister(const std::string& name) {
    return commands_.erase(name) > 0;
}

const CommandRegistry::Command* CommandRegistry::Find(const std::string& name) const {
    const auto it = commands_.find(name);
    return it == commands_.end() ? nullptr : &it->second;
}

std::vector<const CommandRegistry::Command*> CommandRegistry::All() const {
    std::vector<const Command*> all;
    for (const auto& [name, command] : commands_) {
        all.push_back(&command);
    }
    return all;
}

}  // namespace Platform::Automation
