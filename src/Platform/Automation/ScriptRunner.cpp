/*
 * Drives a script as one coroutine: it waits for a frame, then looks up, argument-checks and
 * awaits the commands in turn. Failed lines, a quit request and the normal end go through Finish,
 * which records the result and can ask the application to quit; cancellation skips it. Destroying
 * the runner cancels the token that the first wait and the commands' context share.
 */
#include "Platform/Automation/ScriptRunner.h"

#include "Platform/Async/Delay.h"
#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Automation/CommandRegistry.h"
#include "Platform/Automation/ScriptFailure.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/Debug.h"

namespace Platform::Automation {

ScriptRunner::ScriptRunner(Script script, ScriptContext::Options options, CommandRegistry& registry)
    : script_(std::move(script)), registry_(registry) {
    // The context keeps a reference to the script, so it is built from the member and not from the
    // parameter, which has been moved from.
    context_ = std::make_unique<ScriptContext>(script_, std::move(options), cancel_.Token());
}

ScriptRunner::~ScriptRunner() {
    cancel_.Cancel();
}

void ScriptRunner::Start(bool quitAtEnd) {
    run_ = Run(quitAtEnd);
}

void ScriptRunner::Finish(int exitCode, const std::string& error, bool quit) {
    finished_ = true;
    exitCode_ = exitCode;
    error_ = error;
    currentLine_ = 0;
    if (!error.empty()) {
        // The console handler puts it on stderr; a file handler keeps it with the run's log.
        Engine::Debug::LogError(error);
    }
    if (quit) {
        Engine::Application::Quit(exitCode);
    }
}

Async::Task<> ScriptRunner::Run(bool quitAtEnd) {
    // The first command runs in the first frame, once the game has started.
    co_await Async::NextFrame(Async::FramePhase::Update, cancel_.Token());
    for (const auto& line : script_.Lines()) {
        currentLine_ = line.number;
        const std::string where = script_.Name() + ":" + std::to_string(line.number) + ": ";
        const CommandRegistry::Command* command = registry_.Find(line.command);
        if (command == nullptr) {
            Finish(ScriptFailure::kScriptError, where + "unknown command '" + line.command + "'", true);
            co_return;
        }
        const auto count = static_cast<int>(line.args.size());
        // A negative maxArgs means no upper limit.
        if (count < command->minArgs || (command->maxArgs >= 0 && count > command->maxArgs)) {
            Finish(ScriptFailure::kScriptError, where + "usage: " + command->usage, true);
            co_return;
        }
        // ScriptFailure must be caught before std::exception, its base, or a failed expectation
        // would end with exit code 2 instead of 3.
        try {
            co_await command->handler(*context_, line);
        } catch (const ScriptFailure& failure) {
            Finish(failure.ExitCode(), where + failure.what(), true);
            co_return;
        } catch (const Async::OperationCanceledException&) {
            // The run was abandoned with the application.
            finished_ = true;
            co_return;
        } catch (const std::exception& e) {
            Finish(ScriptFailure::kScriptError, where + line.command + " failed: " + e.what(), true);
            co_return;
        }
        // Looked at after the handler returns, so the quitting command completes first. The
        // application is then asked to quit even when quitAtEnd is false.
        if (context_->QuitRequested()) {
            Finish(context_->QuitCode(), {}, true);
            co_return;
        }
    }
    Finish(0, {}, quitAtEnd);
}

}  // namespace Platform::Automation
