/*
 * Drives the on-screen keyboard overlay through the engine's keyboard interface and checks how
 * each way of leaving it ends the keyboard. A test opens a keyboard, runs a frame so that the
 * overlay appears, and then types, taps or destroys it. The status changes with the closing
 * action, while the overlay's objects are looked for again only after a further frame.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Input.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/TouchScreenKeyboard.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/InputField.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/TouchScreenKeyboardOverlay.h"
#include "Platform/Ui/UiFactory.h"
#include "Platform/Ui/UiPath.h"
#include "Support/UiFixture.h"

namespace Platform::Ui {
namespace {

using Engine::TouchScreenKeyboard;
using Engine::TouchScreenKeyboardStatus;

class TouchScreenKeyboardOverlayTest : public Testing::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        TouchScreenKeyboardOverlay::Install();
    }
    void TearDown() override {
        // The open keyboard is shared state, so it is closed while its backend is still set. Only
        // then is the backend removed, and both happen before the base fixture goes down.
        if (const auto open = TouchScreenKeyboard::Current()) {
            open->Close(TouchScreenKeyboardStatus::Canceled);
        }
        TouchScreenKeyboard::SetBackend(nullptr);
        UiFixture::TearDown();
    }

    // Gives null both when no overlay is up and when the object has no input field, so callers
    // assert on it before use.
    static InputField* Field() {
        Engine::GameObject* object = UiPath::Find("TouchScreenKeyboard/Panel/InputField");
        return object != nullptr ? object->GetComponent<InputField>() : nullptr;
    }
};

TEST_F(TouchScreenKeyboardOverlayTest, TypedTextIsTheKeyboardsAndDoneClosesIt) {
    const auto keyboard = TouchScreenKeyboard::Open("ab12");
    RunFrame();
    InputField* field = Field();
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->GetText(), "ab12");
    // The field is focused at once, so typing goes there without a tap.
    Engine::Input::InjectText("cd");
    RunFrame();
    EXPECT_EQ(keyboard->Text(), "ab12cd");

    ASSERT_TRUE(ClickPath("TouchScreenKeyboard/Panel/DoneButton"));
    EXPECT_EQ(keyboard->Status(), TouchScreenKeyboardStatus::Done);
    // The keyboard is gone as soon as Done is clicked, but the overlay itself is checked after one
    // more frame.
    EXPECT_FALSE(TouchScreenKeyboard::Visible());
    RunFrame();
    EXPECT_EQ(UiPath::Find("TouchScreenKeyboard"), nullptr);
}

TEST_F(TouchScreenKeyboardOverlayTest, CancelClosesItCanceledAndTheScreenBelowGetsNoTap) {
    int clicks = 0;
    // The button is as large as 1080 by 1920, so a tap at its centre would hit it if the overlay
    // let the tap through. The second tap, after the overlay has closed, proves that the button
    // does work.
    auto& below = UiFactory::CreateButton(Root(), "Below", "Below", Engine::Vector2(1080, 1920));
    below.OnClick().AddListener([&clicks] { ++clicks; });
    const auto keyboard = TouchScreenKeyboard::Open("x");
    RunFrame();
    Tap(ScreenCenter(*below.GetRectTransform()));
    EXPECT_EQ(clicks, 0);

    ASSERT_TRUE(ClickPath("TouchScreenKeyboard/Panel/CancelButton"));
    EXPECT_EQ(keyboard->Status(), TouchScreenKeyboardStatus::Canceled);
    RunFrame();
    Tap(ScreenCenter(*below.GetRectTransform()));
    EXPECT_EQ(clicks, 1);
}

TEST_F(TouchScreenKeyboardOverlayTest, ReturnInTheFieldIsDone) {
    const auto keyboard = TouchScreenKeyboard::Open("");
    RunFrame();
    // Text and Return arrive in the same frame, so the typed text must reach the keyboard before
    // Return closes it.
    Engine::Input::InjectText("hash");
    PressKey(Engine::KeyCode::Return);
    RunFrame();
    EXPECT_EQ(keyboard->Status(), TouchScreenKeyboardStatus::Done);
    EXPECT_EQ(keyboard->Text(), "hash");
}

TEST_F(TouchScreenKeyboardOverlayTest, LosingTheOverlayCancelsItsKeyboard) {
    const auto keyboard = TouchScreenKeyboard::Open("x");
    RunFrame();
    // Nobody pressed Done or Cancel here. Without the cancel, the keyboard would stay open with no
    // screen left to close it.
    Engine::Object::Destroy(UiPath::Find("TouchScreenKeyboard"));
    RunFrame();
    EXPECT_EQ(keyboard->Status(), TouchScreenKeyboardStatus::Canceled);
    EXPECT_FALSE(TouchScreenKeyboard::Visible());
}

}  // namespace
}  // namespace Platform::Ui
