/*
 * Plays short scripts on the conversation object and compares what it shows and records with what
 * is expected: analytics steps, choices, speaker sides, portraits, backgrounds, text reveal and
 * commands. A conversation test Builds once, Starts a node, and moves on with helpers or
 * ForceCompleteCurrentLine; some Start again to see what carries over or begins afresh. The two
 * catalogue tests at the end need no screen object and work on the loaders and lookups directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/Engine/Debug.h"
#include "Platform/Engine/LogType.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Ui/Color.h"
#include "Quillmoor/Conversation/ConversationTestSupport.h"
#include "Quillmoor/Conversation/DialogueCommandRunner.h"
#include "Quillmoor/Conversation/TextFader.h"

namespace Tarnwick::Quillmoor::Conversation {
namespace {

using Platform::Engine::LogType;
using Strings = std::vector<std::string>;

class ConversationTest : public Testing::ConversationFixture {};

TEST_F(ConversationTest, StepsCountLinesFromZeroAndNameThemWithThreeDigits) {
    std::string script = "title: Ten\n---\n";
    // Ten lines are enough to show the padding: the tenth has index 9 and the name 010_l10.
    for (int line = 1; line <= 10; ++line) {
        script += "A: line " + std::to_string(line) + " #line:l" + std::to_string(line) + "\n";
    }
    Build(script + "===\n");

    Start("Ten");
    CompleteLines();

    ASSERT_EQ(analytics->events.size(), 12U);
    EXPECT_EQ(analytics->events.front(), "started Ten");
    EXPECT_EQ(analytics->events[1], "step Ten 0 001_l1 ");
    EXPECT_EQ(analytics->events[10], "step Ten 9 010_l10 ");
    EXPECT_EQ(analytics->events.back(), "completed Ten");
    EXPECT_TRUE(presentation.IsCompleted());
    EXPECT_FALSE(presenter->GetGameObject().ActiveSelf());
}

TEST_F(ConversationTest, ThePathJoinsTheLettersOfTheOptionsChosenSoFar) {
    Build(R"(title: Choices
---
A: first #line:one
-> yes
-> no
B: second #line:two
-> red
-> green
-> blue
C: third #line:three
===
)");
    Start("Choices");
    CompleteLines();
    // Choices 0 and 2 add a and c. A step carries the path as it was when its line came up, so the
    // first has none and the second just a.
    Choose(0);
    CompleteLines();
    Choose(2);
    CompleteLines();

    EXPECT_EQ(analytics->events,
              (Strings{"started Choices", "step Choices 0 001_one ", "step Choices 1 002_two a",
                       "step Choices 2 003_three a,c", "completed Choices"}));
}

TEST_F(ConversationTest, OptionsPastTheLettersAreRecordedByTheirNumber) {
    std::string script = "title: Many\n---\n";
    // Options 0 to 22: index 20 still has a letter (a is 0, so u is 20), while 22 is written as a
    // number.
    for (int option = 0; option < 23; ++option) {
        script += "-> option " + std::to_string(option) + "\n";
    }
    Build(script + "A: after #line:after\n===\n");
    Start("Many");
    Choose(22);
    // The step is already recorded while its line is still waiting, and the option list itself did
    // not count as a step, so the index is 0.
    EXPECT_EQ(analytics->events.back(), "step Many 0 001_after 22");
    // Ends the first conversation, since a second Present is refused while one runs. The next path
    // starts empty: it is u, not 22,u.
    CompleteLines();

    Start("Many");
    Choose(20);
    EXPECT_EQ(analytics->events.back(), "step Many 0 001_after u");
}

TEST_F(ConversationTest, ChoicesShowInPlaceOfTheTapPromptAndATapOnOnePicksIt) {
    Build("title: Pick\n---\n-> Tea\n    A: tea\n-> Cake\n    A: cake\n===\n");
    Start("Pick");
    auto* choices = view->ChoicesContainer.Get();
    ASSERT_TRUE(choices->ActiveSelf());
    EXPECT_FALSE(view->tapPrompt.Get()->ActiveSelf());
    // The click goes to a place on the screen, so the choices need their positions first.
    LayOut();

    // The option objects are named from one, unlike SelectOption, which counts from zero: Option2
    // is Cake.
    ASSERT_TRUE(ClickPath("Canvas/ConversationPopup/Choices/Option2"));
    RunFrames(2);

    EXPECT_FALSE(choices->ActiveSelf());
    EXPECT_TRUE(view->tapPrompt.Get()->ActiveSelf());
    EXPECT_EQ(LineText(), "cake");
}

TEST_F(ConversationTest, ALineSplitsIntoSpeakerAndWords) {
    struct Case {
        const char* line;
        const char* speaker;
        const char* words;
    };
    // The order matters: the last case keeps the speaker A of the line before it.
    const Case cases[] = {
        {"Tilda: Hello", "Tilda", "Hello"},
        {"  Bram :   Fresh bread  ", "Bram", "Fresh bread"},
        {"A: b: c", "A", "b"},
        // Without a colon only the words change.
        {"Just words", "A", "Just words"},
    };
    std::string script = "title: Lines\n---\n";
    for (const Case& c : cases) {
        script += std::string(c.line) + "\n";
    }
    Build(script + "===\n");
    Start("Lines");
    for (const Case& c : cases) {
        EXPECT_EQ(LineText(), c.words) << c.line;
        EXPECT_EQ(SpeakerOf(Right()), c.speaker) << c.line;
        EXPECT_TRUE(Shown(Right())) << c.line;
        presenter->ForceCompleteCurrentLine();
        RunFrame();
    }
}

TEST_F(ConversationTest, SidesAreMatchedByLowerCaseNamesAndNeedTwoArguments) {
    // The setside with one argument is ignored, so Bram first speaks from the right. BRAM and Left
    // match once lowered, while the label keeps the spelling of the line, as in tilda.
    Build(R"(title: Sides
---
<<setside Tilda left>>
<<setside Bram>>
tilda: on the left
Bram: on the right
<<setside BRAM Left>>
Bram: now left too
===
)");
    Start("Sides");
    EXPECT_TRUE(Shown(Left()));
    EXPECT_FALSE(Shown(Right()));
    EXPECT_EQ(SpeakerOf(Left()), "tilda");

    // No frame is run here: completing a line shows the next one within the same call.
    presenter->ForceCompleteCurrentLine();
    EXPECT_TRUE(Shown(Right())) << "setside with one argument changed nothing";
    EXPECT_FALSE(Shown(Left()));
    EXPECT_EQ(SpeakerOf(Right()), "Bram");

    presenter->ForceCompleteCurrentLine();
    EXPECT_TRUE(Shown(Left()));
    EXPECT_EQ(SpeakerOf(Left()), "Bram");
}

TEST_F(ConversationTest, SetspriteMatchesStoredNamesInLowerCaseOnly) {
    // A speaks the lines but the side shows Tilda's portrait, so setsprite is not tied to the
    // speaker. The stored Happy is compared as happy: the argument happy fits, the argument Happy
    // does not.
    Build(R"(title: Faces
---
<<setsprite TILDA happy>>
A: happy
<<setsprite tilda>>
A: still happy
<<setsprite tilda Happy>>
A: none
===
)");
    Start("Faces");
    EXPECT_EQ(PortraitOf(Right()), "Characters/Tilda/Happy");
    presenter->ForceCompleteCurrentLine();
    EXPECT_EQ(PortraitOf(Right()), "Characters/Tilda/Happy");
    EXPECT_EQ(Logs().Count(LogType::Warning, "setsprite expects a character and an expression"), 1);
    // An expression that matches nothing clears the portrait, while the incomplete command before
    // it left it alone.
    presenter->ForceCompleteCurrentLine();
    EXPECT_EQ(PortraitOf(Right()), "none") << "a capitalised argument matches nothing";
}

TEST_F(ConversationTest, PortraitAndSidesCarryIntoTheNextConversation) {
    Build(R"(title: First
---
<<setside Tilda left>>
<<setsprite tilda neutral>>
Tilda: hello
===
title: Second
---
Tilda: again
===
)");
    Start("First");
    CompleteLines();
    ASSERT_TRUE(presentation.IsCompleted());

    // Second holds no commands, so the left side and the neutral portrait must come from First.
    Start("Second");

    EXPECT_TRUE(Shown(Left()));
    EXPECT_EQ(PortraitOf(Left()), "Characters/Tilda/Portrait");
}

TEST_F(ConversationTest, SetlocationFadesToTheLocationOrDarkensForAnUnknownOne) {
    Build(R"(title: Places
---
<<setlocation>>
A: nowhere
<<setlocation Bakery extra>>
A: bakery
<<setlocation Moon>>
A: moon
===
)");
    auto* primary = view->PrimaryBackgroundImage.Get();
    auto* buffer = view->BufferBackgroundImage.Get();
    Start("Places");
    EXPECT_EQ(primary->GetSprite(), nullptr);
    EXPECT_FLOAT_EQ(primary->GetColor().a, ConversationUIPresenter::DarkTintAlpha);
    EXPECT_FALSE(buffer->GetGameObject().ActiveSelf());

    presenter->ForceCompleteCurrentLine();
    RunFrames(31);  // about half a second
    EXPECT_TRUE(buffer->GetGameObject().ActiveSelf());
    EXPECT_GT(buffer->GetColor().a, 0.2F);
    EXPECT_LT(buffer->GetColor().a, 1.0F);
    EXPECT_EQ(LineText(), "bakery") << "the dialogue goes on during the fade";
    // 71 frames in all take the fade past its end: the buffer is switched off and the primary
    // image holds the picture. The second argument, extra, made no difference.
    RunFrames(40);
    EXPECT_FALSE(buffer->GetGameObject().ActiveSelf());
    ASSERT_NE(primary->GetSprite(), nullptr);
    EXPECT_EQ(primary->GetSprite()->Key(), "Conversations/Backgrounds/Bakery");
    EXPECT_EQ(primary->GetColor(), Platform::Ui::Color::White());

    // Moon is not in the catalogue. Red falls from 1 towards 0, and the sprite is dropped after
    // the darkening, not at its start.
    presenter->ForceCompleteCurrentLine();
    RunFrames(31);
    EXPECT_GT(primary->GetColor().r, 0.0F);
    EXPECT_LT(primary->GetColor().r, 0.8F);
    EXPECT_NE(primary->GetSprite(), nullptr) << "the picture stays while it darkens";
    RunFrames(40);
    EXPECT_EQ(primary->GetColor(), Platform::Ui::Color(0, 0, 0, ConversationUIPresenter::DarkTintAlpha));
    EXPECT_EQ(primary->GetSprite(), nullptr);
}

TEST_F(ConversationTest, ATapWhileTheLineIsRevealedShowsItWholeAndTheNextTapGoesOn) {
    Build("title: Taps\n---\nA: A rather long line that takes a while to reveal.\nA: next\n===\n");
    // The line has to be long enough to be still revealing after the two frames of Start.
    Start("Taps");
    auto* fader = presenter->TextFader.Get();
    ASSERT_TRUE(fader->IsRunning());

    Tap();
    EXPECT_FALSE(fader->IsRunning());
    EXPECT_EQ(view->Line.Get()->MaxVisibleCharacters(), static_cast<int>(LineText().size()));
    EXPECT_EQ(LineText(), "A rather long line that takes a while to reveal.");

    Tap();
    EXPECT_EQ(LineText(), "next");
}

TEST_F(ConversationTest, WithoutAPayloadTheRunnersStartNodePlays) {
    Build("title: Start\n---\nA: from the start\n===\ntitle: Other\n---\nA: other\n===\n");
    // Takes effect because the payload below is empty; the analytics id is then the name of that
    // node too.
    presenter->dialogueRunner.Get()->SetStartNode("Start");
    Start(Tarnwick::Common::Option<ConversationPresenter::Payload>());
    EXPECT_EQ(LineText(), "from the start");
    EXPECT_EQ(analytics->events.front(), "started Start");
}

TEST_F(ConversationTest, ThePlayerLevelIsAScriptVariable) {
    Build(R"(title: Level
---
<<if $playerlevel >= 5>>
    A: experienced
<<else>>
    A: new
<<endif>>
===
)");
    level->level = 4;
    Start("Level");
    EXPECT_EQ(LineText(), "new");
    CompleteLines();

    // 4 and 5 lie on either side of the script's >= 5. The object is not rebuilt, so the second
    // conversation must pick up the new level.
    level->level = 5;
    Start("Level");
    EXPECT_EQ(LineText(), "experienced");
}

TEST_F(ConversationTest, ASecondPresentWhileOneRunsIsRefusedAndTheFirstGoesOn) {
    Build("title: One\n---\nA: first\nA: second\n===\n");
    Start("One");

    // Calls Present itself, because Start would overwrite the task of the first conversation,
    // which is checked below.
    auto second = presenter->Present(ConversationPresenter::Payload{"One"});
    RunFrame();

    EXPECT_TRUE(second.IsCompleted());
    EXPECT_EQ(Logs().Count(LogType::Exception, "A conversation is already running"), 1);
    EXPECT_FALSE(presentation.IsCompleted());
    EXPECT_EQ(LineText(), "first");
    CompleteLines();
    EXPECT_TRUE(presentation.IsCompleted());
    // Lines without a #line tag are named after their node and a count from one. The refused call
    // left no event of its own.
    EXPECT_EQ(analytics->events,
              (Strings{"started One", "step One 0 001_One-1 ", "step One 1 002_One-2 ", "completed One"}));
}

TEST_F(ConversationTest, AnUnknownNodeEndsTheConversationAtOnce) {
    Build("title: One\n---\nA: first\n===\n");
    Start("Missing");
    EXPECT_TRUE(presentation.IsCompleted());
    EXPECT_EQ(Logs().Count(LogType::Error, "Dialogue node 'Missing' not found"), 1);
    // A start is still paired with a completion, with no step between them.
    EXPECT_EQ(analytics->events, (Strings{"started Missing", "completed Missing"}));
    EXPECT_FALSE(presenter->GetGameObject().ActiveSelf());
}

TEST_F(ConversationTest, NotifycodeReachesItsListenersWithEveryArgument) {
    Build("title: Tutorial\n---\n<<notifycode>>\nA: press\n<<notifycode upgrade now>>\nA: done\n===\n");
    auto* commands = presenter->GetComponent<DialogueCommandRunner>();
    std::vector<Strings> heard;
    // Subscribed before Start, because the first notifycode comes ahead of the first line. It has
    // no arguments and arrives as an empty list.
    const auto listening =
        commands->OnNotifyCode().Subscribe([&](const Strings& codes) { heard.push_back(codes); });
    Start("Tutorial");
    CompleteLines();
    EXPECT_EQ(heard, (std::vector<Strings>{{}, {"upgrade", "now"}}));
}

TEST(ConversationCatalogueTest, MissingFilesLogOneErrorEachAndGiveEmptyCatalogues) {
    // No fixture captures the log here, so the test puts in its own handler and gives back the
    // previous one before the checks.
    const auto previous = Platform::Engine::Debug::GetLogHandler();
    auto logs = std::make_shared<Platform::Testing::LogCapture>();
    Platform::Engine::Debug::SetLogHandler(logs);
    // Valid JSON whose list is a number: the loader reports it and still returns an object, as it
    // does for a missing file.
    Platform::Engine::Resources::RegisterText("Tests/BadCatalogue", "{\"backgrounds\": 3}");

    const auto characters = CharacterExpressionCatalog::Load("Tests/NoSuchCatalogue");
    const auto backgrounds = ConversationBackgroundCatalog::Load("Tests/BadCatalogue");

    Platform::Engine::Debug::SetLogHandler(previous);
    EXPECT_TRUE(characters->Characters.empty());
    EXPECT_TRUE(backgrounds->backgrounds.empty());
    EXPECT_EQ(logs->Count(LogType::Exception, "Conversation catalogue 'Tests/NoSuchCatalogue' not found"), 1);
    EXPECT_EQ(logs->Count(LogType::Exception, "Conversation catalogue 'Tests/BadCatalogue' has no list"), 1);
    EXPECT_EQ(logs->Entries().size(), 2U);
}

TEST(ConversationCatalogueTest, BackgroundsMatchTheirNameExactly) {
    ConversationBackgroundCatalog catalogue;
    const auto bakery = Platform::Ui::Sprite::Create("Bakery");
    catalogue.backgrounds = {{"Bakery", bakery}};
    EXPECT_EQ(catalogue.GetBackground("Bakery"), bakery);
    // Unlike the speaker names in setside, a background name is not lowered before comparing, so
    // bakery gives null.
    EXPECT_EQ(catalogue.GetBackground("bakery"), nullptr);
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Conversation
