/*
 * Drives the script command cheat as an automation script would: Run parses one line, finds the
 * command in the global registry and calls its handler. Initialize registers the command and its
 * destruction removes it again, while its failures leave Run as ScriptFailure exceptions.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Platform/Automation/CommandRegistry.h"
#include "Platform/Automation/Script.h"
#include "Platform/Automation/ScriptContext.h"
#include "Platform/Automation/ScriptFailure.h"
#include "Platform/Di/Container.h"
#include "Quillmoor/Cheats/CheatCommand.h"
#include "Quillmoor/Cheats/CheatPresenter.h"
#include "Quillmoor/GameSave/PlayerSave.h"
#include "Support/EngineFixture.h"
#include "Support/MemorySaveController.h"

namespace Tarnwick::Quillmoor::Cheats {
namespace {

class CheatCommandTest : public Platform::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        container = Platform::Di::Container::Create();
        command = std::make_unique<CheatCommand>(*container);
        command->Initialize();
        // Leaves the presenter without a container, so one found there later was set by the
        // command.
        CheatPresenter::Setup(nullptr);
    }
    void TearDown() override {
        // The command was built on a reference to the container, so it goes while the container
        // still exists.
        command.reset();
        CheatPresenter::Setup(nullptr);
        EngineFixture::TearDown();
    }

    // Runs one script line through the registered command.
    void Run(const std::string& line) {
        std::string error;
        const auto script = Platform::Automation::Script::Parse(line + "\n", "cheats", error);
        ASSERT_TRUE(script.has_value()) << error;
        const auto* registered = Platform::Automation::CommandRegistry::Global().Find("cheat");
        ASSERT_NE(registered, nullptr);
        Platform::Automation::ScriptContext context(*script, {}, {});
        // The cheats run here finish within the call, so the task can be checked at once.
        const auto done = registered->handler(context, script->Lines()[0]);
        EXPECT_TRUE(done.IsCompletedSuccessfully());
    }

    std::shared_ptr<Platform::Di::Container> container;
    std::unique_ptr<CheatCommand> command;
};

TEST_F(CheatCommandTest, RunsTheCheatOnItsOwnContextsServices) {
    const auto save =
        std::make_shared<Testing::MemorySaveController>(std::make_shared<GameSave::PlayerSave>());
    container->Bind<GameSave::IGameSaveController>().FromInstance(save);
    Run("cheat ClearGems");
    EXPECT_EQ(save->commands, 1);
    EXPECT_EQ(CheatPresenter::Container(), container);
}

TEST_F(CheatCommandTest, BadLinesAndFailedCheatsAreScriptErrors) {
    struct Case {
        const char* line;
        const char* says;
    };
    // The first three lines are refused for their wording: an unknown name, a missing argument, a
    // surplus one. The last is well formed but finds no save controller in the container, and its
    // message has to name that service.
    for (const Case& bad :
         {Case{"cheat MakeCoffee", "no cheat 'MakeCoffee'"},
          Case{"cheat AddItemToBoardOrGifts", "needs an item id"},
          Case{"cheat ClearGems now", "takes no argument"}, Case{"cheat ClearGems", "IGameSaveController"}}) {
        try {
            Run(bad.line);
            // Reached when Run returns without throwing, which would otherwise pass unnoticed.
            ADD_FAILURE() << bad.line << " ran";
        } catch (const Platform::Automation::ScriptFailure& failure) {
            EXPECT_EQ(failure.ExitCode(), Platform::Automation::ScriptFailure::kScriptError);
            EXPECT_NE(std::string(failure.what()).find(bad.says), std::string::npos) << failure.what();
        }
    }
}

TEST_F(CheatCommandTest, TheCommandGoesWithItsContext) {
    command.reset();
    EXPECT_EQ(Platform::Automation::CommandRegistry::Global().Find("cheat"), nullptr);
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Cheats
