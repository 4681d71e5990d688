/*
 * Exercises logging from the bottom up: type names and severities, the console and file handlers,
 * the chain that passes one entry to several handlers, and the Debug calls that send to the
 * installed handler. Handler tests write to a temporary stream or folder and read the text back.
 * The Debug tests run inside the engine fixture and inspect what its capture recorded. The
 * installed handler is shared through Debug, so a test that swaps it must put the earlier one
 * back.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <exception>
#include <fstream>
#include <stdexcept>
#include <string>

#include "Platform/Engine/ConsoleLogHandler.h"
#include "Platform/Engine/Debug.h"
#include "Platform/Engine/FileLogHandler.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/LogHandlerChain.h"
#include "Support/EngineFixture.h"

namespace {

using namespace Platform::Engine;
using Platform::Testing::LogCapture;
using Platform::Testing::TempFolder;

// The handler leaves the position at the end of its output, so rewinding comes first; C also
// requires a reposition between writing and reading one stream. A line longer than 255 characters
// arrives in pieces and the append joins them.
std::string ReadAll(std::FILE* file) {
    std::rewind(file);
    std::string text;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, file) != nullptr) {
        text += buffer;
    }
    return text;
}

TEST(LogTypeTest, NamesParseAndSeverityOrdersTypes) {
    EXPECT_EQ(static_cast<int>(LogType::Error), 0);
    EXPECT_EQ(static_cast<int>(LogType::Assert), 1);
    EXPECT_EQ(static_cast<int>(LogType::Warning), 2);
    EXPECT_EQ(static_cast<int>(LogType::Log), 3);
    EXPECT_EQ(static_cast<int>(LogType::Exception), 4);
    EXPECT_EQ(ParseLogType("WARNING"), LogType::Warning);
    EXPECT_EQ(ParseLogType("error"), LogType::Error);
    EXPECT_FALSE(ParseLogType("verbose").has_value());
    // Severity is a ranking apart from the enum values: Log is 3 and Error is 0, yet Log ranks
    // lowest. Comparing the raw values would order them wrongly.
    EXPECT_LT(LogSeverity(LogType::Log), LogSeverity(LogType::Warning));
    EXPECT_LT(LogSeverity(LogType::Warning), LogSeverity(LogType::Error));
    EXPECT_LT(LogSeverity(LogType::Error), LogSeverity(LogType::Exception));
}

TEST(ConsoleLogHandlerTest, WritesLinesWithContextAndDropsLessSevereOnes) {
    std::FILE* stream = std::tmpfile();
    ConsoleLogHandler console(stream);
    // The threshold itself passes: Log ranks below Warning and is dropped, Warning is written, and
    // the exception ranks higher still.
    console.SetFilterLogType(LogType::Warning);
    console.LogFormat(LogType::Log, nullptr, "chatter");
    console.LogFormat(LogType::Warning, nullptr, "low energy");
    console.LogException(std::runtime_error("boom"), nullptr);
    // Read before fclose, because closing a tmpfile stream deletes its contents.
    const std::string text = ReadAll(stream);
    std::fclose(stream);
    EXPECT_EQ(text.find("chatter"), std::string::npos);
    EXPECT_NE(text.find("Warning: low energy\n"), std::string::npos);
    EXPECT_NE(text.find("Exception: std::runtime_error: boom"), std::string::npos);
}

TEST(ConsoleLogHandlerTest, AnErrorThrownWithNestedOnesListsThemOutermostFirst) {
    std::FILE* stream = std::tmpfile();
    ConsoleLogHandler console(stream);
    try {
        try {
            throw std::out_of_range("no such child");
        } catch (...) {
            // Called inside the catch block, this captures the out_of_range being handled as the
            // nested error of the new runtime_error.
            std::throw_with_nested(std::runtime_error("lookup failed"));
        }
    } catch (const std::exception& error) {
        console.LogException(error, nullptr);
    }
    const std::string text = ReadAll(stream);
    std::fclose(stream);
    // The thrown object has a library-made type derived from runtime_error and nested_exception,
    // so the match starts after the outer type name, which is not portable.
    EXPECT_NE(text.find(": lookup failed ---> std::out_of_range: no such child\n"), std::string::npos)
        << text;
}

TEST(FileLogHandlerTest, WritesThisRunAndKeepsThePreviousOne) {
    TempFolder folder;
    const auto file = folder.Path() / "logs" / "quillmoor.log";
    {
        // Ending this scope closes the first handler, so the second one opens the same path as a
        // later run would and moves the old text to the -prev file.
        FileLogHandler first(file);
        ASSERT_TRUE(first.IsOpen());
        first.LogFormat(LogType::Error, nullptr, "first run");
    }
    {
        FileLogHandler second(file);
        second.LogFormat(LogType::Log, nullptr, "second run");
        // The second handler is still alive here, so an entry must reach the file when it is
        // logged, not when the handler is destroyed.
        std::ifstream now(file);
        const std::string text{std::istreambuf_iterator<char>(now), std::istreambuf_iterator<char>()};
        EXPECT_NE(text.find("Log: second run"), std::string::npos);
        EXPECT_EQ(text.find("first run"), std::string::npos);
    }
    std::ifstream previous(folder.Path() / "logs" / "quillmoor-prev.log");
    const std::string old{std::istreambuf_iterator<char>(previous), std::istreambuf_iterator<char>()};
    EXPECT_NE(old.find("Error: first run"), std::string::npos);
}

class ThrowingHandler final : public IEngineLogHandler {
public:
    void LogFormat(LogType, const Object*, const std::string&) override {
        throw std::runtime_error("handler");
    }
    void LogException(const std::exception&, const Object*) override { throw std::runtime_error("handler"); }
};

TEST(LogHandlerChainTest, PassesEachEntryInOrderAndAThrowingHandlerStopsThePass) {
    auto first = std::make_shared<LogCapture>();
    auto last = std::make_shared<LogCapture>();
    // The throwing handler sits in the middle: the first capture has the entry before the throw,
    // and the exception leaves the chain before the last capture is called.
    LogHandlerChain chain({first, std::make_shared<ThrowingHandler>(), last});
    EXPECT_THROW(chain.LogFormat(LogType::Warning, nullptr, "w"), std::runtime_error);
    EXPECT_EQ(first->Count(LogType::Warning, "w"), 1);
    EXPECT_EQ(last->Entries().size(), 0u);

    LogHandlerChain quiet({first, last});
    quiet.LogException(std::logic_error("bad"), nullptr);
    EXPECT_EQ(first->Count(LogType::Exception, "bad"), 1);
    EXPECT_EQ(last->Count(LogType::Exception, "bad"), 1);
}

class DebugTest : public Platform::Testing::EngineFixture {};

TEST_F(DebugTest, EntriesGoToTheInstalledHandlerWithTheirTypeAndContext) {
    GameObject* context = GameObject::Create("EngineEventMediator");
    Debug::Log("Created new EngineEventMediator", context);
    Debug::LogWarning("careful");
    Debug::LogError("wrong");
    Debug::LogException(std::runtime_error("thrown"), context);
    const auto entries = Logs().Entries();
    // The entries are indexed below, so a wrong count must end the test. The exact count also
    // shows that creating the GameObject logs nothing.
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[0].type, LogType::Log);
    EXPECT_EQ(entries[0].context, "EngineEventMediator");
    EXPECT_EQ(entries[1].type, LogType::Warning);
    EXPECT_EQ(entries[2].type, LogType::Error);
    EXPECT_EQ(entries[3].type, LogType::Exception);
    EXPECT_EQ(entries[3].message, "thrown");
}

TEST_F(DebugTest, NullHandlerPutsTheConsoleBack) {
    auto previous = Debug::GetLogHandler();
    Debug::SetLogHandler(nullptr);
    EXPECT_EQ(Debug::GetLogHandler(), Debug::DefaultLogHandler());
    Debug::SetLogHandler(previous);
}

TEST_F(DebugTest, TheApplicationAlsoLogsToTheDataFolder) {
    // The restart is what makes the changed option take effect.
    NextOptions().logToFile = true;
    RestartApplication();
    Debug::LogWarning("kept on disk");
    std::ifstream in(DataDir() / "quillmoor.log");
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_NE(text.find("Warning: kept on disk"), std::string::npos);
    EXPECT_EQ(Logs().Count(LogType::Warning, "kept on disk"), 1);  // the previous handler still hears it
}

}  // namespace
