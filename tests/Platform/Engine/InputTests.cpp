/*
 * Injects pointer, key, touch and text events and checks what game code sees of them once a frame
 * has run. Injected events wait for the next RunFrame; a PointerProbe then copies the input state
 * during its Update, and the tests read that copy or ask Input directly. Down, up and typed text
 * last for one frame, while the held state persists. A separate test covers the safe area of
 * Screen.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Input.h"
#include "Platform/Engine/KeyClaim.h"
#include "Platform/Engine/Screen.h"
#include "Support/EngineFixture.h"

namespace {

using namespace Platform::Engine;

// What a script sees of the pointer in its Update.
class PointerProbe : public Component {
public:
    bool down = false;
    bool held = false;
    bool up = false;
    Vector2 position;
    bool escape = false;

protected:
    void Update() override {
        down = Input::GetPointerDown();
        held = Input::GetPointer();
        up = Input::GetPointerUp();
        position = Input::PointerPosition();
        escape = Input::GetKeyDown(KeyCode::Escape);
    }
};

class InputTest : public Platform::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        probe_ = &GameObject::Create("probe")->AddComponent<PointerProbe>();
        // Brings the probe through its first frame, so each test starts with one that is already
        // updating.
        RunFrame();
    }
    PointerProbe* probe_ = nullptr;
};

TEST_F(InputTest, APressIsDownThenHeldThenUpAcrossFrames) {
    Input::InjectPointerDown({100, 200});
    RunFrame();
    EXPECT_TRUE(probe_->down);
    EXPECT_TRUE(probe_->held);
    EXPECT_EQ(probe_->position, (Vector2{100, 200}));

    Input::InjectPointerMove({140, 200});
    RunFrame();
    EXPECT_FALSE(probe_->down);
    EXPECT_TRUE(probe_->held);
    EXPECT_EQ(probe_->position, (Vector2{140, 200}));

    Input::InjectPointerUp({150, 210});
    RunFrame();
    EXPECT_TRUE(probe_->up);
    EXPECT_FALSE(probe_->held);

    RunFrame();
    EXPECT_FALSE(probe_->up || probe_->down || probe_->held);
}

TEST_F(InputTest, PressAndReleaseInOneFrameAreBothSeen) {
    Input::InjectPointerDown({1, 1});
    Input::InjectPointerUp({1, 1});
    RunFrame();
    // Both edges survive although the pointer ends the frame released, so a quick tap is not lost;
    // held reflects the final state.
    EXPECT_TRUE(probe_->down);
    EXPECT_TRUE(probe_->up);
    EXPECT_FALSE(probe_->held);
}

TEST_F(InputTest, TwoEscapePressesInOneFrameAreOneKeyDown) {
    int downs = 0;
    for (int press = 0; press < 2; ++press) {
        Input::InjectKey(KeyCode::Escape, true);
        Input::InjectKey(KeyCode::Escape, false);
    }
    RunFrame();
    downs += probe_->escape ? 1 : 0;
    // The second frame shows that the extra press was not carried over.
    RunFrame();
    downs += probe_->escape ? 1 : 0;
    EXPECT_EQ(downs, 1);
}

TEST_F(InputTest, KeyHeldAcrossFramesIsDownOnlyOnce) {
    Input::InjectKey(KeyCode::Return, true);
    RunFrame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Return));
    RunFrame();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Return));
    EXPECT_TRUE(Input::GetKey(KeyCode::Return));
    Input::InjectKey(KeyCode::Return, false);
    RunFrame();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Return));
    EXPECT_FALSE(Input::GetKey(KeyCode::Return));
}

TEST_F(InputTest, AClaimedKeyReachesOnlyTheNewestClaim) {
    // Held by pointer so that each claim can be ended at a chosen moment.
    auto older = std::make_unique<KeyClaim>(KeyCode::Escape);
    auto newer = std::make_unique<KeyClaim>(KeyCode::Escape);
    Input::InjectKey(KeyCode::Escape, true);
    RunFrame();
    EXPECT_FALSE(probe_->escape);
    // While a claim exists, plain Input queries see nothing of the key, neither down nor held.
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
    EXPECT_FALSE(older->GetKeyDown());
    EXPECT_TRUE(newer->GetKeyDown());
    EXPECT_TRUE(newer->GetKey());
    // Other keys are untouched by a claim of Escape.
    Input::InjectKey(KeyCode::Return, true);
    RunFrame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Return));

    // Escape is still held here. Ending the newer claim hands the key to the older one, which
    // therefore gets the release; Input still does not.
    newer.reset();
    Input::InjectKey(KeyCode::Escape, false);
    RunFrame();
    EXPECT_TRUE(older->GetKeyUp());
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Escape));

    older.reset();
    Input::InjectKey(KeyCode::Escape, true);
    RunFrame();
    EXPECT_TRUE(probe_->escape);
}

TEST_F(InputTest, TheFirstTouchIsThePointerOverTheMouse) {
    Input::InjectMouseMove({5, 5});
    // Touch 7 begins first and so leads the pointer, ahead of touch 8 and of the mouse at (5, 5).
    Input::InjectTouch(7, TouchPhase::Began, {300, 400});
    Input::InjectTouch(8, TouchPhase::Began, {10, 10});
    RunFrame();
    EXPECT_TRUE(probe_->down);
    EXPECT_EQ(probe_->position, (Vector2{300, 400}));
    EXPECT_EQ(Input::TouchCount(), 2);

    Input::InjectTouch(7, TouchPhase::Moved, {310, 380});
    RunFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // That is 310 - 300 and 380 - 400. Touch 8 sent nothing in this frame, so it reads as
    // Stationary.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vector2{10, -20}));
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Stationary);

    Input::InjectTouch(7, TouchPhase::Ended, {310, 380});
    RunFrame();
    EXPECT_TRUE(probe_->up);
    RunFrame();
    // The ended touch is gone one frame after its end, and the pointer passes to touch 8.
    EXPECT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(probe_->position, (Vector2{10, 10}));
    EXPECT_THROW((void)Input::GetTouch(3), std::out_of_range);
}

TEST_F(InputTest, TypedTextIsThereForOneFrame) {
    Input::InjectText("Tow");
    Input::InjectText("n ✓");
    RunFrame();
    EXPECT_EQ(Input::InputString(), "Town ✓");
    RunFrame();
    EXPECT_EQ(Input::InputString(), "");
}

TEST(ScreenTest, SafeAreaFollowsInsetsAndResolutionAndIsClippedToTheScreen) {
    // Screen keeps static state and this test has no fixture, so it resets before and after.
    Screen::Reset();
    EXPECT_EQ(Screen::SafeArea(), (Rect{0, 0, 1080, 1920}));
    Screen::SetSafeAreaInsets(90, 60);
    // The insets cost height: 1920 - 90 - 60 = 1770, with the second one as y.
    EXPECT_EQ(Screen::SafeArea(), (Rect{0, 60, 1080, 1770}));

    int changes = 0;
    auto subscription = Screen::ResolutionChanged().Subscribe([&] { ++changes; });
    Screen::SetResolution(1536, 2048);
    Screen::SetResolution(1536, 2048);
    EXPECT_EQ(changes, 1);
    // The insets outlast the change of resolution: 2048 - 150 = 1898.
    EXPECT_EQ(Screen::SafeArea(), (Rect{0, 60, 1536, 1898}));

    Screen::SetSafeArea({-10, 100, 5000, 500});
    // Clipped on both sides: x rises from -10 to 0 and the right edge falls from 4990 to 1536.
    EXPECT_EQ(Screen::SafeArea(), (Rect{0, 100, 1536, 500}));
    EXPECT_EQ(Screen::Orientation(), ScreenOrientation::Portrait);
    Screen::Reset();
}

}  // namespace
