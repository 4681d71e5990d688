#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "Platform/Async/CancellationTokenSource.h"
#include "Platform/Async/Task.h"
#include "Platform/Async/TaskCompletionSource.h"
#include "Platform/Core/Event.h"
#include "Quillmoor/Localization/ICSVProvider.h"
#include "Quillmoor/UI/Core/AndroidBackButton/AndroidBackButtonController.h"
#include "Quillmoor/UI/Core/AndroidBackButton/IAndroidBackButtonInputController.h"
#include "Quillmoor/UI/Core/UIRootController.h"
#include "Quillmoor/UI/Core/UIRootProvider.h"
#include "Support/FakeBackButtonInput.h"
#include "Support/FakeUIBlockController.h"
#include "Support/UiFixture.h"

namespace Tarnwick::Quillmoor::Localization::Testing {

// English and German, each naming itself; "Greeting" for live texts. `germanEnabled` false marks German
// disabled ("$German [de]").
std::string TwoLanguageTable(bool germanEnabled = true);

// Hands out the table text it is given, at once or when the test says.
class FakeCSVProvider final : public ICSVProvider {
public:
    explicit FakeCSVProvider(std::string text = TwoLanguageTable()) : text_(std::move(text)) {}

    // The next GetCSV waits until Complete or Fail is called.
    void HoldNext() { held_ = true; }
    void Complete() { pending_.TrySetResult(text_); }
    void Fail(std::string_view reason) {
        pending_.TrySetException(std::make_exception_ptr(std::runtime_error(std::string(reason))));
    }

    [[nodiscard]] Platform::Async::Task<std::string> GetCSV() override {
        ++calls;
        if (held_) {
            held_ = false;
            pending_ = {};
            return pending_.GetTask();
        }
        return Platform::Async::Task<std::string>::FromResult(text_);
    }

    int calls = 0;

private:
    std::string text_;
    bool held_ = false;
    Platform::Async::TaskCompletionSource<std::string> pending_;
};

using Quillmoor::Testing::FakeBackButtonInput;

// A headless UI with the real screen framework and a clean localisation state, the language choice
// screen's template registered, and a live "Greeting" text on the canvas.
class LocalizationFixture : public Platform::Testing::UiFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs frames until `done` holds; fails the test after `maxFrames`.
    void RunUntil(const std::function<bool()>& done, int maxFrames = 200);
    // The same for work done on a worker thread (file reads): frames with a short real pause between.
    void RunUntilWorkerDone(const std::function<bool()>& done);
    // Imports `table` as the game's table (as the start does before any game context).
    static void ImportTable(const std::string& table = TwoLanguageTable());
    void PressBack() { backButton->HandleAndroidBackButtonPressed(); }
    // A tap on the dimmed backdrop beside the panel.
    void TapBackground();
    // Writes a file of the build's streaming assets.
    void WriteContent(std::string_view name, std::string_view text);
    [[nodiscard]] int LogsContaining(std::string_view text);
    [[nodiscard]] std::string GreetingText();

    std::shared_ptr<Quillmoor::Testing::FakeUIBlockController> blocks;
    std::shared_ptr<AndroidBackButton::AndroidBackButtonController> backButton;
    std::shared_ptr<Tarnwick::UI::UIRootProvider> provider;
    std::shared_ptr<Tarnwick::UI::UIRootController> controller;
    Platform::Async::CancellationTokenSource cts;

private:
    std::shared_ptr<FakeBackButtonInput> input_;
};

}  // namespace Tarnwick::Quillmoor::Localization::Testing
