/*
 * Tests the machinery that the save commands are built on: creating a missing sub-save, running
 * chained commands, composites, and what remains after a failure. Small test commands append their
 * names to the events sub-save, and reading that list back gives the order in which they ran. A
 * command makes its own change first and then runs its chain, each chained command finishing its
 * own chain before the next starts. Nothing is rolled back when a command throws.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Common/Option/Option.h"
#include "Quillmoor/GameSave/Commands/CompositeSaveCommand.h"
#include "Quillmoor/GameSave/Commands/General/GeneralSaveCommandBase.h"
#include "Quillmoor/GameSave/Commands/PlayerSaveCommandBase.h"
#include "Quillmoor/GameSave/Commands/SubSaveCommandBase.h"
#include "Quillmoor/GameSave/Events/EventsSave.h"
#include "Quillmoor/GameSave/PlayerSave.h"
#include "Quillmoor/GameSave/SaveConverter.h"

namespace Tarnwick::Quillmoor::GameSave {
namespace {

using General::Commands::CompositeSaveCommand;
using Sequence = PlayerSaveCommandBase::CommandSequence;

// Calls through the interface because the test commands declare protected Execute overloads that
// hide the public one.
void RunCommand(IGameSaveCommand& command, PlayerSave& save) {
    command.Execute(save);
}

// The events sub-save's current list shows the order in which test commands ran.
std::vector<std::string> Trace(const PlayerSave& save) {
    std::vector<std::string> names;
    // With no events sub-save the body is skipped and the trace is empty, so reading a trace never
    // creates the sub-save.
    save.EventsSave().MatchSome([&](const auto& events) {
        for (const auto& entry : events->activeEventsV2) {
            names.push_back(entry->Identifier());
        }
    });
    return names;
}

using EventsBase = General::Commands::SubSaveCommandBase<Events::EventsSave, &PlayerSave::EventsSave,
                                                         &PlayerSave::SetEventsSave>;

// Appends its name; optionally reports the trace it saw, chains or fails.
class TraceCommand final : public EventsBase {
public:
    // The callback is optional; an empty one is skipped when the command runs.
    explicit TraceCommand(std::string name, std::function<void(const Events::EventsSave&)> seen = {})
        : name_(std::move(name)), seen_(std::move(seen)) {}

    using PlayerSaveCommandBase::SetChainedCommand;
    using PlayerSaveCommandBase::SetChainedCommands;

protected:
    void Execute(Events::EventsSave& events) override {
        // Called before the new entry is appended, so the callback sees only what earlier commands
        // left.
        if (seen_) {
            seen_(events);
        }
        auto entry = std::make_shared<Events::EventSave>();
        entry->SetIdentifier(name_);
        events.activeEventsV2.push_back(entry);
    }

private:
    std::string name_;
    std::function<void(const Events::EventsSave&)> seen_;
};

class FailingCommand final : public IGameSaveCommand {
public:
    void Execute(PlayerSave&) override { throw std::runtime_error("broken"); }
};

// Has an empty body, so whatever appears in the save after it ran came from the base class.
class NothingOnGeneralCommand final : public General::Commands::GeneralSaveCommandBase {
protected:
    void Execute(GeneralSave&) override {}
};

// Touches what exists and creates nothing.
class TouchExistingCommand final : public PlayerSaveCommandBase {
protected:
    void ExecuteOnSave(PlayerSave& save) override {
        save.EventsSave().MatchSome([](const auto& events) { events->pastEventsV2.clear(); });
    }
};

// Makes the inherited constructors and the chain setter usable from tests.
class TestComposite final : public CompositeSaveCommand {
public:
    using CompositeSaveCommand::CompositeSaveCommand;
    using PlayerSaveCommandBase::SetChainedCommand;
};

// Shares its name with the function that reads a trace: given a string it builds a command, given
// a save it lists the names.
std::shared_ptr<TraceCommand> Trace(std::string name) {
    return std::make_shared<TraceCommand>(std::move(name));
}

TEST(SaveCommandFrameworkTest, SubSaveBaseCreatesItsSubSaveEvenWhenNothingChanges) {
    PlayerSave save;
    NothingOnGeneralCommand command;
    RunCommand(command, save);
    // Looks through the read-only interface.
    EXPECT_TRUE(static_cast<const IReadOnlyPlayerSave&>(save).GeneralSave().HasValue());
    EXPECT_EQ(SaveConverter::ToJson(save), R"({"generalSave":{}})");
}

TEST(SaveCommandFrameworkTest, SubSaveBaseUsesTheExistingSubSave) {
    PlayerSave save;
    auto events = std::make_shared<Events::EventsSave>();
    save.SetEventsSave(events);
    TraceCommand command("a");
    RunCommand(command, save);
    // The same object must still be in the save; a replacement would lose what it already held.
    EXPECT_EQ(save.EventsSave().GetOrElse(nullptr), events);
    EXPECT_EQ(events->activeEventsV2.size(), 1u);
}

TEST(SaveCommandFrameworkTest, ChainRunsAfterTheOwnChangeAndSeesIt) {
    PlayerSave save;
    std::vector<std::string> seenByChain;
    TraceCommand command("own");
    command.SetChainedCommand(
        std::make_shared<TraceCommand>("chained", [&](const Events::EventsSave& events) {
            // The chained command hasn't added its own entry yet, so the last one is "own".
            seenByChain.push_back(events.activeEventsV2.back()->Identifier());
        }));
    RunCommand(command, save);
    EXPECT_EQ(seenByChain, std::vector<std::string>{"own"});
    EXPECT_EQ(Trace(save), (std::vector<std::string>{"own", "chained"}));
}

TEST(SaveCommandFrameworkTest, ChainsRunDepthFirst) {
    PlayerSave save;
    auto first = Trace("first");
    first->SetChainedCommand(Trace("first.chained"));
    TraceCommand command("own");
    // "first.chained" must come before "second": the first element's chain is finished before the
    // sequence moves on.
    command.SetChainedCommands(std::make_shared<Sequence>(Sequence{first, Trace("second")}));
    RunCommand(command, save);
    EXPECT_EQ(Trace(save), (std::vector<std::string>{"own", "first", "first.chained", "second"}));
}

TEST(SaveCommandFrameworkTest, SharedSequenceIsReadAnewAtEachRun) {
    PlayerSave save;
    auto sequence = std::make_shared<Sequence>(Sequence{Trace("a")});
    TraceCommand command("own");
    command.SetChainedCommands(sequence);
    // The command holds the shared sequence and not a copy, so an element added after setting it
    // still runs.
    sequence->push_back(Trace("b"));
    RunCommand(command, save);
    EXPECT_EQ(Trace(save), (std::vector<std::string>{"own", "a", "b"}));
}

TEST(SaveCommandFrameworkTest, SetChainedCommandReplacesTheChain) {
    PlayerSave save;
    TraceCommand command("own");
    command.SetChainedCommands(std::make_shared<Sequence>(Sequence{Trace("x"), Trace("y")}));
    // Each call discards the previous chain, whether that was a sequence or a single command, so
    // "x", "y" and "first" never run.
    command.SetChainedCommand(Trace("first"));
    command.SetChainedCommand(Trace("second"));
    RunCommand(command, save);
    EXPECT_EQ(Trace(save), (std::vector<std::string>{"own", "second"}));
}

TEST(SaveCommandFrameworkTest, CompositeRunsEachElementWithItsChainThenItsOwnChain) {
    PlayerSave save;
    auto one = Trace("1");
    one->SetChainedCommand(Trace("1.chained"));
    TestComposite composite({one, Trace("2")});
    // The composite's own chain waits until both elements, and the chain of the first, are done.
    composite.SetChainedCommand(Trace("composite.chained"));
    RunCommand(composite, save);
    EXPECT_EQ(Trace(save), (std::vector<std::string>{"1", "1.chained", "2", "composite.chained"}));
}

TEST(SaveCommandFrameworkTest, EmptyCompositeChangesOnlyWhatItsChainDoes) {
    PlayerSave save;
    TestComposite empty(Sequence{});
    RunCommand(empty, save);
    // Unlike a command built on a sub-save base, an empty composite creates nothing.
    EXPECT_EQ(SaveConverter::ToJson(save), "{}");

    empty.SetChainedCommand(Trace("chained"));
    RunCommand(empty, save);
    EXPECT_EQ(Trace(save), std::vector<std::string>{"chained"});
}

TEST(SaveCommandFrameworkTest, DirectCommandLeavesAbsentSubSavesAbsent) {
    PlayerSave save;
    TouchExistingCommand command;
    RunCommand(command, save);
    EXPECT_EQ(SaveConverter::ToJson(save), "{}");
}

TEST(SaveCommandFrameworkTest, FailingChainedCommandPropagatesAndEarlierChangesStay) {
    PlayerSave save;
    TraceCommand command("own");
    command.SetChainedCommands(std::make_shared<Sequence>(
        Sequence{Trace("before"), std::make_shared<FailingCommand>(), Trace("after")}));
    // The exception ends the chain, so "after" doesn't run, but "own" and "before" have already
    // changed the save and stay.
    EXPECT_THROW(RunCommand(command, save), std::runtime_error);
    EXPECT_EQ(Trace(save), (std::vector<std::string>{"own", "before"}));
}

TEST(SaveCommandFrameworkTest, FailingCompositeElementKeepsEarlierElements) {
    PlayerSave save;
    TestComposite composite({Trace("1"), std::make_shared<FailingCommand>(), Trace("3")});
    EXPECT_THROW(RunCommand(composite, save), std::runtime_error);
    // Elements of a composite behave like a chain here: "1" stays, and "3" is never reached.
    EXPECT_EQ(Trace(save), std::vector<std::string>{"1"});
}

TEST(SaveCommandFrameworkTest, NullElementsAreRefusedWhenSet) {
    TraceCommand command("own");
    EXPECT_THROW(command.SetChainedCommand(nullptr), std::invalid_argument);
    EXPECT_THROW(command.SetChainedCommands(nullptr), std::invalid_argument);
    // The sequence is searched for nulls when it is set, not just tested for being null itself.
    EXPECT_THROW(command.SetChainedCommands(std::make_shared<Sequence>(Sequence{Trace("a"), nullptr})),
                 std::invalid_argument);
    EXPECT_THROW(TestComposite({Trace("a"), nullptr}), std::invalid_argument);
}

TEST(SaveCommandFrameworkTest, NullAddedToASharedSequenceLaterIsRefusedBeforeAnyChainedCommandRuns) {
    PlayerSave save;
    auto sequence = std::make_shared<Sequence>(Sequence{Trace("a")});
    TraceCommand command("own");
    command.SetChainedCommands(sequence);
    // Gets past the check made when the sequence was set, so the chain has to be checked again at
    // run time.
    sequence->push_back(nullptr);
    EXPECT_THROW(RunCommand(command, save), std::invalid_argument);
    // That check covers the whole sequence before its first element runs: "a" is missing from the
    // trace although it stands ahead of the null. The command's own change was made earlier and
    // remains.
    EXPECT_EQ(Trace(save), std::vector<std::string>{"own"});
}

// Neither the command nor its chain is used up by a run, so applying one twice makes the change
// twice.
TEST(SaveCommandFrameworkTest, ACommandRunAgainRepeatsItsChange) {
    PlayerSave save;
    TraceCommand command("own");
    command.SetChainedCommand(Trace("chained"));
    RunCommand(command, save);
    RunCommand(command, save);
    EXPECT_EQ(Trace(save), (std::vector<std::string>{"own", "chained", "own", "chained"}));
}

// A sub-save-like owner of one optional record, to show the nested form on its own.
struct NoteRecord {
    int edits = 0;
};

// Offers a getter and setter in the same form as a sub-save's, which is what the nested base takes
// as template arguments. Setting an empty option stores a null pointer.
struct Notebook {
    std::shared_ptr<NoteRecord> note;
    [[nodiscard]] Tarnwick::Common::Option<std::shared_ptr<NoteRecord>> Note() const { return note; }
    void SetNote(const Tarnwick::Common::Option<std::shared_ptr<NoteRecord>>& value) {
        note = value.GetOrElse(nullptr);
    }
};

// Sends a run to a notebook held by the command itself, so the nested base can be tested without a
// real sub-save. The using declaration is needed because the Execute overload declared below would
// otherwise hide the inherited one.
class NotebookCommandBase : public PlayerSaveCommandBase {
public:
    using PlayerSaveCommandBase::Execute;
    Notebook notebook;

protected:
    void ExecuteOnSave(PlayerSave&) override { Execute(notebook); }
    virtual void Execute(Notebook& notebook) = 0;
};

class EditNoteCommand final
    : public General::Commands::NestedSaveCommandBase<NotebookCommandBase, Notebook, NoteRecord,
                                                      &Notebook::Note, &Notebook::SetNote> {
protected:
    // The nested base fetches or creates the record before calling this, so the body can assume
    // that it exists.
    void Execute(NoteRecord& note) override { ++note.edits; }
};

TEST(SaveCommandFrameworkTest, NestedBaseCreatesAMissingRecordOnceAndReusesIt) {
    PlayerSave save;
    EditNoteCommand command;
    RunCommand(command, save);
    ASSERT_NE(command.notebook.note, nullptr);
    // Holding the pointer shows that the second run reuses the record: it must be the same object,
    // with edits at 2 after two runs.
    const auto created = command.notebook.note;
    RunCommand(command, save);
    EXPECT_EQ(command.notebook.note, created);
    EXPECT_EQ(created->edits, 2);
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::GameSave
