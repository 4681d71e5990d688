/*
 * Checks two ways of letting a text appear bit by bit. The fader leaves the text whole and raises
 * the number of visible characters, while the typer empties the text and writes a growing
 * beginning of it back. Both pick up a new text while frames run, so the tests set a text, run a
 * frame and then look at the state.
 */
#include <gtest/gtest.h>

#include <string>

#include "Platform/Engine/GameObject.h"
#include "Platform/Ui/Canvas.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/UiFactory.h"
#include "Quillmoor/Conversation/TextFader.h"
#include "Quillmoor/Conversation/TextTyperAnimation.h"
#include "Support/EngineFixture.h"

namespace Tarnwick::Quillmoor::Conversation {
namespace {

using Platform::Engine::Vector2;

// A text with a fader, on frames of one millisecond so each wait shows to the frame.
class TextFaderTest : public Platform::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The frame length is an option for the next start, so the restart has to follow it, and
        // the canvas is created only after the restart.
        NextOptions().fixedDeltaMs = 1;
        RestartApplication();
        auto& canvas = Platform::Ui::UiFactory::CreateCanvas("Canvas");
        text = &Platform::Ui::UiFactory::CreateText(canvas.GetTransform(), "Line", "", 40, Vector2(900, 200));
        fader = &text->GetGameObject().AddComponent<TextFader>();
        RunFrame();
    }
    [[nodiscard]] int Visible() const { return text->MaxVisibleCharacters(); }
    // Frames until `done` holds; -1 after 500.
    template <class Done>
    int FramesUntil(Done done) {
        // Counting starts at 1, and a frame lasts one millisecond here, so the result can be read
        // as milliseconds.
        for (int frames = 1; frames <= 500; ++frames) {
            RunFrame();
            if (done()) {
                return frames;
            }
        }
        return -1;
    }

    Platform::Ui::Text* text = nullptr;
    TextFader* fader = nullptr;
};

TEST_F(TextFaderTest, EachCharacterWaitsItsDelayAndPunctuationTwice) {
    text->SetText("a.b");
    RunFrame();
    EXPECT_TRUE(fader->IsRunning());
    EXPECT_EQ(Visible(), 1);

    // The delay follows the character shown: 10 ms after the a, 20 after the full stop, 10 after
    // the b. The last wait belongs to the reveal, so the fader still runs for a while with all
    // three characters visible.
    EXPECT_NEAR(FramesUntil([&] { return Visible() == 2; }), 10, 1);
    EXPECT_NEAR(FramesUntil([&] { return Visible() == 3; }), 20, 1);
    EXPECT_TRUE(fader->IsRunning());
    EXPECT_NEAR(FramesUntil([&] { return !fader->IsRunning(); }), 10, 1);
    EXPECT_EQ(Visible(), 3);
}

TEST_F(TextFaderTest, MarkupIsNotRevealedCharacterByCharacter) {
    text->SetText("<b>a</b>.<color=red>b</color>");
    RunFrame();
    const int frames = FramesUntil([&] { return !fader->IsRunning(); });
    // Only a, the full stop and b take time. Tags counted as characters would make the reveal many
    // times longer.
    EXPECT_NEAR(frames, 10 + 20 + 10, 3);
    EXPECT_EQ(Visible(), 3);
}

TEST_F(TextFaderTest, TheSameTextWrittenAgainDoesNotStartOver) {
    text->SetText("hi");
    RunFrame();
    ASSERT_GT(FramesUntil([&] { return !fader->IsRunning(); }), 0);

    text->SetText("hi");
    // Rebuilding the mesh without a change of text must not pass for a new text either.
    text->ForceMeshUpdate();
    RunFrames(2);

    EXPECT_FALSE(fader->IsRunning());
    EXPECT_EQ(Visible(), 2);
}

TEST_F(TextFaderTest, CancelShowsTheWholeTextAndEndsTheReveal) {
    // Without a reveal to end, Cancel must leave the number of visible characters alone.
    const int idle = Visible();
    fader->Cancel();
    EXPECT_EQ(Visible(), idle);

    text->SetText("A longer line, with a pause.");
    RunFrame();
    RunFrames(15);
    ASSERT_TRUE(fader->IsRunning());
    ASSERT_LT(Visible(), 5);

    fader->Cancel();

    // The limit may lie above the number of characters, hence at least and not equal. The check
    // after 50 more frames shows that no leftover step of the reveal lowers it again.
    EXPECT_GE(Visible(), text->CharacterCount());
    RunFrame();
    EXPECT_FALSE(fader->IsRunning());
    RunFrames(50);
    EXPECT_GE(Visible(), text->CharacterCount());
}

TEST_F(TextFaderTest, ANewTextDuringARevealStartsFromItsFirstCharacter) {
    text->SetText("first line");
    RunFrame();
    // At 10 ms a character, 35 ms show about four, so a limit of 1 after the new text can only
    // come from a fresh start.
    RunFrames(35);
    ASSERT_GT(Visible(), 2);

    text->SetText("second");
    RunFrame();

    EXPECT_EQ(Visible(), 1);
    EXPECT_TRUE(fader->IsRunning());
    EXPECT_GT(FramesUntil([&] { return !fader->IsRunning(); }), 0);
    EXPECT_EQ(Visible(), 6);
}

TEST_F(TextFaderTest, ADisabledFaderLeavesNewTextsAlone) {
    fader->SetEnabled(false);
    text->SetText("quiet");
    // An enabled fader starts within one frame, as the second half shows, so three idle frames
    // mean that the text was left alone.
    RunFrames(3);
    EXPECT_FALSE(fader->IsRunning());

    fader->SetEnabled(true);
    text->SetText("loud");
    RunFrame();
    EXPECT_TRUE(fader->IsRunning());
}

// Unlike the fader's tests, these keep the fixture's usual frame, which is 16 ms by the 128 ms
// noted for 8 frames below.
class TextTyperTest : public Platform::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        auto& canvas = Platform::Ui::UiFactory::CreateCanvas("Canvas");
        text = &Platform::Ui::UiFactory::CreateText(canvas.GetTransform(), "Line", "", 40, Vector2(900, 200));
        typer = &text->GetGameObject().AddComponent<TextTyperAnimation>();
        RunFrame();
    }

    Platform::Ui::Text* text = nullptr;
    TextTyperAnimation* typer = nullptr;
};

TEST_F(TextTyperTest, ATextIsTypedAtTwentySixMillisecondsACharacter) {
    text->SetText("abcdefghij");
    RunFrame();
    EXPECT_EQ(text->GetText(), "");
    EXPECT_TRUE(typer->IsTyping());

    // 128 ms at 26 ms a character make 4.9 characters, so four to six are accepted, and they must
    // be the beginning of the text. Ten more frames bring 288 ms, past the 260 the whole text
    // needs.
    RunFrames(8);  // 128 ms of 260
    EXPECT_GE(text->GetText().size(), 4u);
    EXPECT_LE(text->GetText().size(), 6u);
    EXPECT_EQ(text->GetText(), std::string("abcdefghij").substr(0, text->GetText().size()));

    RunFrames(10);
    EXPECT_EQ(text->GetText(), "abcdefghij");
    EXPECT_FALSE(typer->IsTyping());
}

TEST_F(TextTyperTest, ABackslashAndNBecomeALineBreak) {
    // The literal holds a backslash and an n as two characters; the typer turns the pair into one
    // line break.
    text->SetText("ab\\ncd");
    RunFrames(20);
    EXPECT_EQ(text->GetText(), "ab\ncd");
    EXPECT_FALSE(typer->IsTyping());
}

TEST_F(TextTyperTest, ForceFinishShowsEverythingOnTheNextFrame) {
    text->SetText("a rather long line to type out");
    RunFrames(2);
    ASSERT_TRUE(typer->IsTyping());

    // Typed out, these 30 characters would take 780 ms, so a whole text after three frames in all
    // can only come from ForceFinish.
    typer->ForceFinish();
    RunFrame();

    EXPECT_EQ(text->GetText(), "a rather long line to type out");
    EXPECT_FALSE(typer->IsTyping());
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Conversation
