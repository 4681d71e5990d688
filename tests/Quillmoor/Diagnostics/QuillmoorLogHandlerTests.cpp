/*
 * Checks the QuillmoorLogHandler chain with handlers that all write to one journal, so the order
 * of calls across handlers can be compared as a single list. Constructing a chain installs it as
 * the engine's log handler with the previous handler appended, and destroying it reverses that.
 * Entries come in through Debug or TWDebug, pass the handlers in list order and end at the
 * console. The log handler is global state, so the fixture swaps in its own console and restores
 * the original afterwards.
 */
#include "Quillmoor/Diagnostics/QuillmoorLogHandler.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Common/Logging/TWDebug.h"
#include "Platform/Engine/Debug.h"

namespace {

using Platform::Engine::Debug;
using Platform::Engine::IEngineLogHandler;
using Platform::Engine::LogType;
using Tarnwick::Quillmoor::Diagnostics::QuillmoorLogHandler;

using Journal = std::vector<std::string>;

// Writes "<name> <type> <message>" lines into a journal shared by all handlers of a test.
class JournalHandler final : public IEngineLogHandler {
public:
    JournalHandler(std::string name, std::shared_ptr<Journal> journal, bool throws = false)
        : name_(std::move(name)), journal_(std::move(journal)), throws_(throws) {}

    void LogFormat(LogType type, const Platform::Engine::Object*, const std::string& message) override {
        journal_->push_back(name_ + " " + std::string(ToString(type)) + " " + message);
        // The line is written before the throw, so the journal proves that a failing handler was
        // called.
        if (throws_) {
            throw std::runtime_error("boom");
        }
    }
    void LogException(const std::exception& exception, const Platform::Engine::Object*) override {
        journal_->push_back(name_ + " Exception " + exception.what());
        if (throws_) {
            throw std::runtime_error("boom");
        }
    }

private:
    std::string name_;
    std::shared_ptr<Journal> journal_;
    bool throws_;
};

// The engine starts each test with a stand-in console handler, the one the chain must keep calling.
class QuillmoorLogHandlerTest : public ::testing::Test {
protected:
    void SetUp() override {
        original_ = Debug::GetLogHandler();
        Debug::SetLogHandler(console);
    }
    // A chain local to the test body is already destroyed when this runs, so its destructor cannot
    // overwrite the handler restored here.
    void TearDown() override { Debug::SetLogHandler(original_); }

    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
    std::shared_ptr<JournalHandler> console = std::make_shared<JournalHandler>("console", journal);

private:
    std::shared_ptr<IEngineLogHandler> original_;
};

TEST_F(QuillmoorLogHandlerTest, InstallsItselfAndAppendsThePreviousHandler) {
    const auto first = std::make_shared<JournalHandler>("H", journal);
    // The chain is a local object while Debug holds its address, so the previous handler has to be
    // back before the chain goes out of scope.
    const QuillmoorLogHandler chain({first});

    EXPECT_EQ(Debug::GetLogHandler().get(), &chain);
    EXPECT_EQ(chain.DefaultLogHandler(), console);
    ASSERT_EQ(chain.LogHandlers().size(), 2u);
    EXPECT_EQ(chain.LogHandlers()[0], first);
    EXPECT_EQ(chain.LogHandlers()[1], console);
}

TEST_F(QuillmoorLogHandlerTest, EntriesReachEachHandlerThenTheConsole) {
    const QuillmoorLogHandler chain({std::make_shared<JournalHandler>("H", journal)});

    Debug::LogWarning("careful");
    Debug::LogException(std::runtime_error("broken"));
    // The first entry reaches both handlers before the second reaches either.
    EXPECT_EQ(*journal, (Journal{"H Warning careful", "console Warning careful", "H Exception broken",
                                 "console Exception broken"}));
}

TEST_F(QuillmoorLogHandlerTest, AnErrorFromTheFacadeIsOneExceptionEntryEverywhere) {
    const QuillmoorLogHandler chain({std::make_shared<JournalHandler>("H", journal)});

    Tarnwick::TWDebug::LogError("m");
    // Two lines mean one entry per handler: the error is not logged a second time under
    // LogType::Error.
    ASSERT_EQ(journal->size(), 2u);
    EXPECT_EQ((*journal)[0].rfind("H Exception m\nQuillmoorLogHandlerTests.TestBody:", 0), 0u)
        << (*journal)[0];
    EXPECT_EQ((*journal)[1].rfind("console Exception m\n", 0), 0u) << (*journal)[1];
}

TEST_F(QuillmoorLogHandlerTest, AThrowingHandlerStopsNeitherTheConsoleNorTheCaller) {
    // The throwing handler stands first, so both handlers behind it would miss the entry if the
    // exception ended the loop.
    const QuillmoorLogHandler chain({std::make_shared<JournalHandler>("H", journal, true),
                                     std::make_shared<JournalHandler>("after", journal)});

    EXPECT_NO_THROW(Debug::LogWarning("w"));
    EXPECT_NO_THROW(Tarnwick::TWDebug::LogException(std::runtime_error("e")));
    // Each entry gives four lines. "H" writes and throws, "after" and the console still get the
    // entry, and then the console alone gets the failure line. Sending that line around the whole
    // chain would make "H" throw again.
    EXPECT_EQ(*journal,
              (Journal{"H Warning w", "after Warning w", "console Warning w",
                       "console Error Log handler failed: boom", "H Exception e", "after Exception e",
                       "console Exception e", "console Error Log handler failed: boom"}));
}

TEST_F(QuillmoorLogHandlerTest, AThrowingConsoleIsSwallowed) {
    const auto throwingConsole = std::make_shared<JournalHandler>("console", journal, true);
    // Has to be set before the chain is built, because the chain appends whichever handler is
    // installed at that moment.
    Debug::SetLogHandler(throwingConsole);
    const QuillmoorLogHandler chain({std::make_shared<JournalHandler>("H", journal)});

    EXPECT_NO_THROW(Debug::LogWarning("w"));
    // Only the first line is compared; what the chain writes after the console has thrown is left
    // open.
    EXPECT_EQ(journal->front(), "H Warning w");
}

TEST_F(QuillmoorLogHandlerTest, DestroyingTheChainPutsThePreviousHandlerBack) {
    {
        const QuillmoorLogHandler chain({});
        // Even an empty list installs a chain, with the console as its only handler.
        EXPECT_NE(Debug::GetLogHandler(), console);
    }
    EXPECT_EQ(Debug::GetLogHandler(), console);
    Debug::LogWarning("after");
    EXPECT_EQ(*journal, (Journal{"console Warning after"}));
}

}  // namespace
