/*
 * Follows on-screen keyboards from opening to closing, with a backend that records each show and
 * hide along with the text at that moment. The current keyboard and the backend are static state
 * shared by all tests, so each test installs its own backend and the teardown closes a keyboard
 * left open. A keyboard ends once, and its text and status are fixed from then on.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/Engine/TouchScreenKeyboard.h"

namespace Platform::Engine {
namespace {

class RecordingBackend final : public TouchScreenKeyboard::IBackend {
public:
    void Show(const std::shared_ptr<TouchScreenKeyboard>& keyboard) override {
        calls.push_back("show " + keyboard->Text());
    }
    void Hide(const std::shared_ptr<TouchScreenKeyboard>& keyboard) override {
        calls.push_back("hide " + keyboard->Text());
    }
    std::vector<std::string> calls;
};

class TouchScreenKeyboardTest : public ::testing::Test {
protected:
    void SetUp() override { TouchScreenKeyboard::SetBackend(backend_); }
    void TearDown() override {
        // The keyboard is closed while the backend is still set. Left open, it would still be the
        // current one in the next test.
        if (const auto open = TouchScreenKeyboard::Current()) {
            open->Close(TouchScreenKeyboardStatus::Canceled);
        }
        TouchScreenKeyboard::SetBackend(nullptr);
    }

    // GoogleTest makes a new fixture object for each test, so the list of calls starts empty.
    std::shared_ptr<RecordingBackend> backend_ = std::make_shared<RecordingBackend>();
};

TEST_F(TouchScreenKeyboardTest, AnOpenKeyboardIsVisibleUntilClosedAndKeepsItsLastText) {
    const auto keyboard = TouchScreenKeyboard::Open("abc", TouchScreenKeyboardType::Default, false);
    EXPECT_TRUE(TouchScreenKeyboard::Visible());
    EXPECT_EQ(keyboard->Status(), TouchScreenKeyboardStatus::Visible);
    EXPECT_FALSE(keyboard->Autocorrection());
    keyboard->SetText("abcd");

    keyboard->Close(TouchScreenKeyboardStatus::Done);
    EXPECT_FALSE(TouchScreenKeyboard::Visible());
    EXPECT_EQ(TouchScreenKeyboard::Current(), nullptr);
    EXPECT_EQ(keyboard->Status(), TouchScreenKeyboardStatus::Done);
    // Once closed, nothing changes how it ended or what was typed.
    keyboard->SetText("late");
    keyboard->Close(TouchScreenKeyboardStatus::Canceled);
    EXPECT_EQ(keyboard->Text(), "abcd");
    EXPECT_EQ(keyboard->Status(), TouchScreenKeyboardStatus::Done);
    // Just one hide, with the text from before the close: the second Close did not reach the
    // backend.
    EXPECT_EQ(backend_->calls, (std::vector<std::string>{"show abc", "hide abcd"}));
}

TEST_F(TouchScreenKeyboardTest, OpeningASecondKeyboardCancelsTheFirst) {
    const auto first = TouchScreenKeyboard::Open("one");
    const auto second = TouchScreenKeyboard::Open("two");
    EXPECT_EQ(first->Status(), TouchScreenKeyboardStatus::Canceled);
    EXPECT_EQ(TouchScreenKeyboard::Current(), second);
    // The first is hidden before the second is shown, so the backend never has two on screen.
    EXPECT_EQ(backend_->calls, (std::vector<std::string>{"show one", "hide one", "show two"}));
}

TEST_F(TouchScreenKeyboardTest, ClosingAsVisibleDoesNothing) {
    const auto keyboard = TouchScreenKeyboard::Open("x");
    // Visible is not a way to end, so Close ignores it and the keyboard stays open.
    keyboard->Close(TouchScreenKeyboardStatus::Visible);
    EXPECT_TRUE(keyboard->Active());
    EXPECT_TRUE(TouchScreenKeyboard::Visible());
}

TEST_F(TouchScreenKeyboardTest, AKeyboardStaysWithTheBackendThatShowedIt) {
    const auto keyboard = TouchScreenKeyboard::Open("x");
    // The keyboard must still be hidden by the backend that put it on screen, though that one is
    // no longer installed. Otherwise it would stay visible.
    TouchScreenKeyboard::SetBackend(nullptr);
    keyboard->Close(TouchScreenKeyboardStatus::Canceled);
    EXPECT_EQ(backend_->calls, (std::vector<std::string>{"show x", "hide x"}));
}

}  // namespace
}  // namespace Platform::Engine
