/*
 * Checks how a text is revealed character by character and when its mesh is rebuilt. The fixture
 * puts one empty text on the canvas and records every text that the rebuild event names. Tests
 * change the text, run a layout, and then read either the draw lists or that record, because a
 * change shows up there at the next layout and not in the setter.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/Core/Subscription.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Ui/CanvasDrawer.h"
#include "Platform/Ui/DrawList.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/UiFactory.h"
#include "Support/UiFixture.h"

namespace Platform::Ui {
namespace {

using Engine::Vector2;

class TextRevealTest : public Testing::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        text = &UiFactory::CreateText(Root(), "Line", "", 40, Vector2(900, 200));
        rebuilt = Text::TextMeshRebuilt().Subscribe([this](Text& which) { rebuilds.push_back(&which); });
        // This layout uses up the rebuild owed to the new text, so after the clear each test
        // counts from zero.
        LayOut();
        rebuilds.clear();
    }

    // What the screen draws of the text, its runs joined.
    std::string Drawn() {
        LayOut();
        FrameDrawLists frame;
        CanvasDrawer::BuildFrame(frame);
        std::string drawn;
        for (const auto& run : frame.screen.texts) {
            drawn += run.text;
        }
        return drawn;
    }

    Text* text = nullptr;
    std::vector<Text*> rebuilds;
    // Members are destroyed in reverse order, so the subscription goes before the vector its
    // handler writes to.
    Subscription rebuilt;
};

TEST_F(TextRevealTest, OnlyTheFirstVisibleCharactersAreDrawnAndMarkupIsNoCharacter) {
    text->SetText("<b>Hi</b>, <color=red>you</color>!");
    // The string is 34 characters long with its tags, but only the 8 of "Hi, you!" count, the
    // space among them.
    EXPECT_EQ(text->CharacterCount(), 8);
    EXPECT_EQ(text->LaidOutCharacters(), U"Hi, you!");

    for (const auto& [limit, shown] : std::vector<std::pair<int, std::string>>{
             {0, ""}, {1, "H"}, {3, "Hi,"}, {5, "Hi,y"}, {8, "Hi,you!"}, {Text::AllCharacters, "Hi,you!"}}) {
        text->SetMaxVisibleCharacters(limit);
        std::string drawn = Drawn();
        // Spaces are dropped so that the check does not depend on how a blank is drawn. Limit 5
        // covers "Hi, y" and is therefore compared with "Hi,y".
        std::erase(drawn, ' ');
        EXPECT_EQ(drawn, shown) << "limit " << limit;
    }
}

TEST_F(TextRevealTest, ARaisedLimitDoesNotMoveTheCharactersAlreadyShown) {
    text->SetText("a.b");
    text->SetMaxVisibleCharacters(1);
    LayOut();
    FrameDrawLists first;
    CanvasDrawer::BuildFrame(first);
    text->SetMaxVisibleCharacters(3);
    LayOut();
    FrameDrawLists all;
    CanvasDrawer::BuildFrame(all);
    // Limit 1 must give exactly one run, the "a". If the layout were made from the visible
    // characters alone, its position could shift once the limit is 3.
    ASSERT_EQ(first.screen.texts.size(), 1u);
    ASSERT_FALSE(all.screen.texts.empty());
    EXPECT_EQ(first.screen.texts[0].x, all.screen.texts[0].x);
    EXPECT_EQ(first.screen.texts[0].y, all.screen.texts[0].y);
}

TEST_F(TextRevealTest, AChangedTextRebuildsItsMeshOnceInTheNextUiStep) {
    text->SetText("one");
    EXPECT_TRUE(rebuilds.empty());
    LayOut();
    EXPECT_EQ(rebuilds, std::vector<Text*>{text});

    // Setting the same text again asks for no rebuild, so the count stays 1. A new limit does ask
    // for one, which makes it 2.
    text->SetText("one");
    LayOut();
    EXPECT_EQ(rebuilds.size(), 1u);

    text->SetMaxVisibleCharacters(2);
    LayOut();
    EXPECT_EQ(rebuilds.size(), 2u);
}

TEST_F(TextRevealTest, AHiddenTextRebuildsWhenItIsShownAndForcingRebuildsAtOnce) {
    text->GetGameObject().SetActive(false);
    text->SetText("later");
    LayOut();
    EXPECT_TRUE(rebuilds.empty());

    // The text set while hidden is not lost: its rebuild is owed until the object is active again.
    text->GetGameObject().SetActive(true);
    LayOut();
    EXPECT_EQ(rebuilds.size(), 1u);

    // No layout follows here, so the second rebuild must have happened inside the call.
    text->ForceMeshUpdate();
    EXPECT_EQ(rebuilds.size(), 2u);
}

TEST_F(TextRevealTest, AHandlerThatThrowsIsLoggedAndTheOtherTextsStillRebuild) {
    auto& other = UiFactory::CreateText(Root(), "Other", "", 40, Vector2(900, 200));
    LayOut();
    rebuilds.clear();
    // Throws for one of the two texts only. Both must still be recorded, and the exception must be
    // logged once.
    const Subscription failing = Text::TextMeshRebuilt().Subscribe([this](Text& which) {
        if (&which == text) {
            throw std::runtime_error("bad handler");
        }
    });
    text->SetText("first");
    other.SetText("second");
    LayOut();
    EXPECT_EQ(rebuilds.size(), 2u);
    EXPECT_EQ(Logs().Count(Engine::LogType::Exception, "bad handler"), 1);
}

}  // namespace
}  // namespace Platform::Ui
