/*
 * Keeps script commands in a map by name and wraps functions that produce text into commands that
 * print it or write it to a file. The dump registrations all end in Register and return a
 * subscription that unregisters the name again. That subscription holds the registry's address, so
 * the registry must outlive it and must not move meanwhile.
 */
#include "Platform/Automation/CommandRegistry.h"

#include <iostream>
#include <utility>

#include "Platform/Automation/BuiltinCommands.h"
#include "Platform/Automation/Script.h"
#include "Platform/Automation/ScriptContext.h"

namespace Platform::Automation {

CommandRegistry& CommandRegistry::Global() {
    // Built on first use and filled before anyone can see it, so callers find the built-in
    // commands already there.
    static CommandRegistry registry = [] {
        CommandRegistry table;
        BuiltinCommands::RegisterAll(table);
        return table;
    }();
    return registry;
}

void CommandRegistry::Register(Command command) {
    // The name is copied because it is needed twice, as the map key and inside the stored command;
    // moving it out would leave the command nameless.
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

namespace {

// fileArg is the position of the optional file name. With fileArg 1, one argument prints the text
// and a second one names the file. Both ways end the text with a line break, and printing also
// flushes it, so a program reading the output gets it at once.
void WriteDump(ScriptContext& context, const std::string& text, const std::vector<std::string>& args,
               std::size_t fileArg) {
    if (args.size() <= fileArg) {
        std::cout << text << std::endl;
    } else {
        context.WriteFile(args[fileArg], text + "\n");
    }
}

}  // namespace

Subscription CommandRegistry::RegisterDump(std::string name, std::function<std::string()> produce) {
    Register(name, name + " [FILE]", 0, 1,
             [produce = std::move(produce)](ScriptContext& context, const ScriptLine& line) {
                 // The text is produced when the command runs, not when it is registered.
                 WriteDump(context, produce(), line.args, 0);
                 return Async::Task<>::CompletedTask();
             });
    return Subscription([this, name = std::move(name)] { Unregister(name); });
}

Subscription CommandRegistry::RegisterDump(std::string name, const std::string& argument,
                                           std::function<std::string(const std::string&)> produce) {
    Register(name, name + " " + argument + " [FILE]", 1, 2,
             [produce = std::move(produce)](ScriptContext& context, const ScriptLine& line) {
                 // Reading the first argument relies on the minimum of 1 given above.
                 WriteDump(context, produce(line.args.front()), line.args, 1);
                 return Async::Task<>::CompletedTask();
             });
    return Subscription([this, name = std::move(name)] { Unregister(name); });
}

namespace {

// The arguments are taken by value because the coroutine needs them after its wait; the context is
// only referred to and must still exist then.
Async::Task<> WriteDumpWhenDone(Async::Task<std::string> produced, ScriptContext& context,
                                std::vector<std::string> args) {
    const std::string text = co_await produced;
    WriteDump(context, text, args, 0);
}

}  // namespace

Subscription CommandRegistry::RegisterAsyncDump(std::string name,
                                                std::function<Async::Task<std::string>()> produce) {
    Register(name, name + " [FILE]", 0, 1,
             [produce = std::move(produce)](ScriptContext& context, const ScriptLine& line) {
                 return WriteDumpWhenDone(produce(), context, line.args);
             });
    return Subscription([this, name = std::move(name)] { Unregister(name); });
}

// Null for an unknown name. The pointer leads into the map and stays valid until that command is
// unregistered; registering the name again changes the command behind it.
const CommandRegistry::Command* CommandRegistry::Find(const std::string& name) const {
    const auto it = commands_.find(name);
    return it == commands_.end() ? nullptr : &it->second;
}

std::vector<const CommandRegistry::Command*> CommandRegistry::All() const {
    std::vector<const Command*> all;
    // The map is sorted, so the list comes in name order.
    for (const auto& [name, command] : commands_) {
        all.push_back(&command);
    }
    return all;
}

}  // namespace Platform::Automation
