/*
 * Plays small scripts through the parser, the runner and a view, and checks what the player would
 * be shown. The fixture puts the view, the runner and the variable storage on one game object and
 * wires them together. Load parses a script and gives the program to the runner, StartDialogue
 * plays up to the first line or choice, and MarkLineComplete or SelectOption moves on from there.
 * Shown lines, offered choices and end events pile up in the fixture, while errors and warnings
 * are read from the captured log. The parser's error messages are tested without a runner, using a
 * log capture of their own.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Dialogue/DialogueRunner.h"
#include "Platform/Dialogue/DialogueViewBase.h"
#include "Platform/Dialogue/InMemoryVariableStorage.h"
#include "Platform/Dialogue/Program.h"
#include "Platform/Engine/Debug.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/LogType.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Text.h"
#include "Support/EngineFixture.h"

namespace Platform::Dialogue {
namespace {

using Engine::LogType;

// Records what the runner shows; lines wait until the test completes them.
class RecordingView : public DialogueViewBase {
public:
    // Records the line and then leaves the completion callback to the base class. The base call
    // matters: the tests advance through MarkLineComplete, which needs that callback.
    void RunLine(const Line& line, std::function<void()> onComplete) override {
        lines.push_back(line);
        DialogueViewBase::RunLine(line, std::move(onComplete));
    }
    // Stores only the texts, one entry per choice, so the size of offered counts how often the
    // player was asked. The selection callback goes to the base, where SelectOption and the option
    // buttons reach it.
    void RunOptions(const std::vector<DialogueOption>& options,
                    std::function<void(int)> onSelected) override {
        std::vector<std::string> texts;
        for (const auto& option : options) {
            texts.push_back(option.Line.Text);
        }
        offered.push_back(texts);
        DialogueViewBase::RunOptions(options, std::move(onSelected));
    }

    std::vector<Line> lines;
    std::vector<std::vector<std::string>> offered;
};

class DialogueRunnerTest : public Testing::EngineFixture {
protected:
    // The engine must be up before a game object can be made, so the base set-up comes first. The
    // runner is given its view and storage explicitly, and the end subscription is a member so
    // that it lasts for the whole test.
    void SetUp() override {
        EngineFixture::SetUp();
        auto* object = Engine::GameObject::Create("Dialogue");
        view = &object->AddComponent<RecordingView>();
        runner = &object->AddComponent<DialogueRunner>();
        storage = &object->AddComponent<InMemoryVariableStorage>();
        runner->dialogueView = view;
        runner->variableStorage = storage;
        endSubscription = view->DialogueEnd().Subscribe([this] { ++ends; });
    }

    // Parses a script, with an optional string table in CSV form, and hands it to the runner. A
    // failed ASSERT leaves only this helper, so the calling test still runs on after a script that
    // does not parse.
    void Load(std::string_view script, std::optional<std::string_view> table = {}) {
        auto program = Program::Parse("Test", script, table);
        ASSERT_TRUE(program.has_value());
        runner->AddProgram(std::make_shared<const Program>(std::move(*program)));
    }
    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const auto& line : view->lines) {
            texts.push_back(line.Text);
        }
        return texts;
    }
    // Completes lines until the dialogue ends or waits for a choice.
    void CompleteAll() {
        // The cap of 50 lines makes a script that never ends fail its expectation instead of
        // hanging the run.
        for (int guard = 0; guard < 50 && view->IsWaitingForLine(); ++guard) {
            view->MarkLineComplete();
        }
    }

    RecordingView* view = nullptr;
    DialogueRunner* runner = nullptr;
    InMemoryVariableStorage* storage = nullptr;
    Subscription endSubscription;
    int ends = 0;
};

TEST_F(DialogueRunnerTest, LinesComeOneAtATimeWithTheirIdsAndText) {
    Load(R"(title: Start
tags: intro
---
// a comment
Tilda: Hello #line:hello
Bram: Hi there
Tilda: Bye #line:bye #mood
===
)");
    runner->StartDialogue("Start");

    // ASSERT is used for the size because the next lines index into the vector.
    ASSERT_EQ(view->lines.size(), 1U);
    EXPECT_EQ(view->lines[0].Id, "hello");
    EXPECT_EQ(view->lines[0].Text, "Tilda: Hello");
    RunFrames(3);
    EXPECT_EQ(view->lines.size(), 1U) << "the next line waits for the view";

    view->MarkLineComplete();
    ASSERT_EQ(view->lines.size(), 2U);
    // The number counts spoken lines from 1: the script comment is skipped, while the tagged first
    // line counts, which makes Bram's line the second. Tags are also cut from the text that is
    // shown.
    EXPECT_EQ(view->lines[1].Id, "Start-2") << "an untagged line is named by its place in the node";
    EXPECT_EQ(view->lines[1].Text, "Bram: Hi there");
    view->MarkLineComplete();
    EXPECT_EQ(view->lines[2].Id, "bye");
    EXPECT_TRUE(runner->IsDialogueRunning());
    view->MarkLineComplete();

    EXPECT_FALSE(runner->IsDialogueRunning());
    EXPECT_EQ(ends, 1);
}

TEST_F(DialogueRunnerTest, TheChosenOptionsIndexReachesTheCallbackAndItsBodyPlays) {
    Load(R"(title: Start
---
Tilda: Tea or cake?
-> Tea
    Tilda: Tea it is.
-> Cake #line:cake
    Tilda: Cake it is.
    Bram: Yum.
Tilda: Done.
===
)");
    std::vector<int> picked;
    runner->StartDialogue("Start");
    // The options follow the opening line, so they are offered only after that line has been
    // completed.
    view->MarkLineComplete();
    ASSERT_EQ(view->offered.size(), 1U);
    EXPECT_EQ(view->offered[0], (std::vector<std::string>{"Tea", "Cake"}));

    // Options are indexed from 0, so 1 is Cake.
    view->SelectOption(1);
    EXPECT_EQ(view->lines.size(), 1U) << "the choice's line comes in the next frame";
    RunFrame();
    // Plays the body of the chosen option and then the line after the whole group. The Tea body
    // must not show up in the texts.
    CompleteAll();

    EXPECT_EQ(Texts(), (std::vector<std::string>{"Tilda: Tea or cake?", "Tilda: Cake it is.", "Bram: Yum.",
                                                 "Tilda: Done."}));
    EXPECT_EQ(ends, 1);
}

TEST_F(DialogueRunnerTest, OptionButtonsAreCopiedFromTheTemplateAndATapPicks) {
    Load("title: Start\n---\n-> Tea\n    A: tea\n-> Cake\n    A: cake\n===\n");
    auto* container = Engine::GameObject::Create("Choices");
    auto* templateObject = Engine::GameObject::Create("Template", &container->GetTransform());
    auto& templateButton = templateObject->AddComponent<Ui::Button>();
    // The label sits on a child of the template, so the copies must include children for their
    // text to be set.
    Engine::GameObject::Create("Label", &templateObject->GetTransform())->AddComponent<Ui::Text>();
    // The template itself stays inactive; only its copies are meant to be seen in the container.
    templateObject->SetActive(false);
    view->optionsContainer = &container->GetTransform();
    view->optionTemplate = &templateButton;
    int starts = 0;
    int endsOfOptions = 0;
    const auto a = view->OptionsStart().Subscribe([&] { ++starts; });
    const auto b = view->OptionsEnd().Subscribe([&] { ++endsOfOptions; });

    runner->StartDialogue("Start");
    RunFrame();
    // Copies are named from 1, so Option2 belongs to the option with index 1.
    Engine::Transform* second = container->GetTransform().Find("Option2");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->GetGameObject().GetComponentInChildren<Ui::Text>()->GetText(), "Cake");
    EXPECT_EQ(starts, 1);

    second->GetGameObject().GetComponent<Ui::Button>()->Press();
    RunFrame();

    EXPECT_EQ(endsOfOptions, 1);
    // The copies are gone a frame after the tap, and the tap has led to the same body that
    // SelectOption would have picked.
    EXPECT_EQ(container->GetTransform().Find("Option1"), nullptr);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"A: cake"}));
}

TEST_F(DialogueRunnerTest, ConditionsBranchOnVariables) {
    Load(R"(title: Start
---
<<if $playerlevel >= 5 and not $muted>>
    A: big
<<elseif $playerlevel == 4 or $name == "Tilda">>
    A: almost
<<else>>
    A: small
<<endif>>
===
)");
    // An empty level leaves the variable unset, which is different from setting it to 0.
    struct Case {
        std::optional<double> level;
        bool muted;
        const char* line;
    };
    // Level 5 while muted shows how the branches fall through: "not $muted" fails the first, 5 is
    // not 4 and $name is unset, so the else line plays. An unset level also ends in the else
    // branch, without an error.
    for (const Case& c :
         {Case{5, false, "A: big"}, Case{12, false, "A: big"}, Case{5, true, "A: small"},
          Case{4, false, "A: almost"}, Case{1, false, "A: small"}, Case{std::nullopt, false, "A: small"}}) {
        // Values in the storage outlast a dialogue, so each case starts by dropping those of the
        // case before.
        storage->Clear();
        if (c.level) {
            storage->SetValue("$playerlevel", *c.level);
        }
        storage->SetValue("$muted", c.muted);
        view->lines.clear();
        runner->StartDialogue("Start");
        CompleteAll();
        EXPECT_EQ(Texts(), (std::vector<std::string>{c.line})) << c.level.value_or(-1) << " " << c.muted;
    }
}

TEST_F(DialogueRunnerTest, VariablesAreSetAndFilledIntoLines) {
    Load(R"(title: Start
---
<<declare $count = 10>>
<<set $count to $count + 1>>
<<set $name = "Bram">>
A: {$name} has {$count * 2} buns
===
)");
    // The count is declared as 10 and set to 11, so the line shows 11 * 2 = 22, written without
    // decimals. The filled-in values are also kept on the line, in the order of their braces.
    runner->StartDialogue("Start");
    ASSERT_EQ(view->lines.size(), 1U);
    EXPECT_EQ(view->lines[0].Text, "A: Bram has 22 buns");
    EXPECT_EQ(view->lines[0].Substitutions, (std::vector<std::string>{"Bram", "22"}));
}

TEST_F(DialogueRunnerTest, DialogueEndsOnceWhateverEndsIt) {
    Load(R"(title: Start
---
A: one
<<stop>>
A: never
===
title: Jumper
---
<<jump Start>>
===
title: Lost
---
<<jump Nowhere>>
===
)");
    // An empty log marks a case that should play the one line of Start. Otherwise the text is the
    // error expected when a node is not found, either as the start or as the target of a jump.
    struct Case {
        const char* node;
        const char* log;
    };
    for (const Case& c :
         {Case{"Start", ""}, Case{"Jumper", ""}, Case{"Missing", "Dialogue node 'Missing' not found"},
          Case{"Lost", "Dialogue node 'Nowhere' not found"}}) {
        ends = 0;
        view->lines.clear();
        // Cleared in each round so that the count below belongs to this case alone.
        Logs().Clear();
        runner->StartDialogue(c.node);
        CompleteAll();
        // One more frame gives a delayed second end event the chance to arrive and be counted.
        RunFrame();
        EXPECT_EQ(ends, 1) << c.node;
        EXPECT_FALSE(runner->IsDialogueRunning()) << c.node;
        if (*c.log != '\0') {
            EXPECT_EQ(Logs().Count(LogType::Error, c.log), 1) << c.node;
        } else {
            EXPECT_EQ(Texts(), (std::vector<std::string>{"A: one"})) << c.node;
        }
    }

    ends = 0;
    runner->StartDialogue("Start");
    // The first Stop ends the dialogue while a line is still waiting. Neither the second Stop nor
    // the late completion of that line may raise the end event again.
    runner->Stop();
    runner->Stop();
    view->MarkLineComplete();
    EXPECT_EQ(ends, 1) << "a stop mid-line";
}

TEST_F(DialogueRunnerTest, AJumpLoopWithoutLinesEndsWithAnError) {
    // The two nodes only jump to each other, so no line ever hands control back to the view. The
    // runner has to give up by itself, and does so inside StartDialogue, since no frame is run
    // here.
    Load("title: A\n---\n<<jump B>>\n===\ntitle: B\n---\n<<jump A>>\n===\n");
    runner->StartDialogue("A");
    EXPECT_FALSE(runner->IsDialogueRunning());
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(Logs().Count(LogType::Error, "1000 jumps without a line"), 1);
}

TEST_F(DialogueRunnerTest, CommandsGetTheirArgumentsAndUnknownOnesAreSkipped) {
    // The run of spaces between the arguments counts as one separator, and a command without
    // arguments gets an empty list.
    Load("title: Start\n---\n<<setside Tilda   left>>\n<<wave>>\n<<shrug a>>\nA: after\n===\n");
    std::vector<std::vector<std::string>> calls;
    runner->AddCommandHandler("setside", [&](std::vector<std::string> args) { calls.push_back(args); });
    runner->AddCommandHandler("wave", [&](std::vector<std::string> args) { calls.push_back(args); });

    // All three commands are handled before the call returns, because nothing before the line
    // waits for the view. The unknown one costs a warning but does not stop the line after it.
    runner->StartDialogue("Start");

    EXPECT_EQ(calls, (std::vector<std::vector<std::string>>{{"Tilda", "left"}, {}}));
    EXPECT_EQ(Logs().Count(LogType::Warning, "No handler for dialogue command 'shrug'"), 1);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"A: after"}));
}

TEST_F(DialogueRunnerTest, TheTextLanguagePicksTheStringTableAndMissingCellsFallBack) {
    // The German cell for "bye" is empty and the third line has no id in the table, so in German
    // both fall back to the text in the script.
    Load("title: Start\n---\nTilda: Hello #line:hello\nTilda: Bye #line:bye\nTilda: Untagged\n===\n",
         "id,de,fr\nhello,Tilda: Hallo,Tilda: Bonjour\nbye,,Tilda: Au revoir\n");
    runner->SetTextLanguage("de");
    runner->StartDialogue("Start");
    CompleteAll();
    EXPECT_EQ(Texts(), (std::vector<std::string>{"Tilda: Hallo", "Tilda: Bye", "Tilda: Untagged"}));

    view->lines.clear();
    // The table has no column for this language, so every line keeps its script text. The first
    // line shows that the earlier German choice does not linger.
    runner->SetTextLanguage("es");
    runner->StartDialogue("Start");
    CompleteAll();
    EXPECT_EQ(Texts(), (std::vector<std::string>{"Tilda: Hello", "Tilda: Bye", "Tilda: Untagged"}));
}

TEST_F(DialogueRunnerTest, ClearingProgramsForgetsTheirNodes) {
    Load("title: Start\n---\nA: one\n===\n");
    runner->ClearPrograms();
    runner->StartDialogue("Start");
    // The parsed program is no longer known to the runner, so starting it gives the same error as
    // a name that never existed.
    EXPECT_EQ(Logs().Count(LogType::Error, "Dialogue node 'Start' not found"), 1);
    EXPECT_TRUE(view->lines.empty());
}

TEST(DialogueProgramTest, ABadScriptLogsItsLineAndLoadsNothing) {
    struct Case {
        const char* script;
        const char* log;
    };
    const Case cases[] = {
        {"title: A\n---\nA: hi\n", "line 1: node 'A' is not closed with '==='"},
        {"---\nA: hi\n===\n", "line 1: a node has no title"},
        {"title: A\n---\n<<if $x>>\nA: hi\n===\n", "line 3: <<if>> without <<endif>>"},
        {"title: A\n---\nA: hi\n<<endif>>\n===\n", "line 4: <<endif>> without <<if>>"},
        {"title: A\n---\n<<if $x >=>>\n<<endif>>\n===\n", "line 3: an expression is missing"},
        {"title: A\n---\n<<set x to 1>>\n===\n", "line 3: <<set>> expects $variable to value"},
        {"title: A\n---\n<<jump>>\n===\n", "line 3: <<jump>> expects one node"},
        {"title: A\n---\n<<wave\n===\n", "line 3: a command is not closed with '>>'"},
        {"title: A\n---\nA: {$x\n===\n", "line 3: '{' is not closed"},
        {"title: A\n---\nA: x #line:a\nB: y #line:a\n===\n", "line 4: line id 'a' is used twice"},
        {"title: A\n---\n===\ntitle: A\n---\n===\n", "line 4: node 'A' is defined twice"},
        {"title: A\nhello\n---\n===\n", "line 2: expected a header or '---'"},
        {"title: A\n---\n<<if true>>\n<<else>>\n<<elseif false>>\n<<endif>>\n===\n",
         "line 5: <<elseif>> after <<else>>"},
    };
    // The log handler is shared by the whole process and this test has no fixture to reset it, so
    // the previous one is saved here and put back after the loop.
    const auto previous = Engine::Debug::GetLogHandler();
    auto shared = std::make_shared<Testing::LogCapture>();
    Engine::Debug::SetLogHandler(shared);
    for (const Case& c : cases) {
        shared->Clear();
        EXPECT_FALSE(Program::Parse("Bad", c.script).has_value()) << c.script;
        // The message must match in full, with the program name in front. On a mismatch the output
        // shows the script and the first message that was logged.
        EXPECT_EQ(shared->Count(LogType::Error, std::string("Dialogue program 'Bad' ") + c.log), 1)
            << c.script << (shared->Entries().empty() ? std::string() : shared->Entries().front().message);
    }
    Engine::Debug::SetLogHandler(previous);
}

}  // namespace
}  // namespace Platform::Dialogue
