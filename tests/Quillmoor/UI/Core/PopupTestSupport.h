#pragma once

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Async/Task.h"
#include "Platform/Async/TaskCompletionSource.h"
#include "Platform/Core/Event.h"
#include "Platform/Di/Container.h"
#include "Platform/Engine/GameObject.h"
#include "Quillmoor/UI/Core/AndroidBackButton/AndroidBackButtonController.h"
#include "Quillmoor/UI/Core/AndroidBackButton/IAndroidBackButtonInputController.h"
#include "Quillmoor/UI/Core/IUIAnalyticsController.h"
#include "Quillmoor/UI/Core/PromisePresentableBase.h"
#include "Quillmoor/UI/Core/UIController.h"
#include "Support/FakeBackButtonInput.h"
#include "Support/UiFixture.h"

namespace Tarnwick::Quillmoor::UI::Testing {

using ::Tarnwick::Quillmoor::Testing::FakeBackButtonInput;

// The UI action events a test sent, as "EventName/Category/Action".
class RecordingUIAnalytics final : public IUIAnalyticsController {
public:
    void SendExitPopupOpen() override { events.emplace_back("UI/exit_popup/open"); }
    void SendExitPopupContinue() override { events.emplace_back("UI/exit_popup/continue"); }
    void SendExitPopupExit() override { events.emplace_back("UI/exit_popup/exit"); }
    void SendBoardStairsTap(const std::string& category) override {
        events.push_back("board/" + category + "/tap");
    }
    void SendAllowNotificationsPrompt() override {}
    void SendAllowNotificationsPromptResult(bool /*didAllow*/) override {}
    void SendPrivacyNoticeAccept() override {}
    void SendPrivacyNoticeOpen() override {}
    std::vector<std::string> events;
};

// A promise popup that records what happens to it; its opening can be held until the test lets it finish.
class RecordingPopup : public PromisePresentableBase<std::string> {
public:
    using PromisePresentableBase::Complete;
    using PromisePresentableBase::Present;

    std::vector<std::string> payloads;
    int reEntrances = 0;
    bool holdOpening = false;
    Platform::Engine::RuntimeOnly<Platform::Async::TaskCompletionSource<>> opening;

    [[nodiscard]] bool IsOpening() const { return isOpening; }

protected:
    Platform::Async::Task<> OnPresent(const std::string& payload) override {
        payloads.push_back(payload);
        co_await PromisePresentableBase::OnPresent(payload);
        if (holdOpening) {
            co_await opening->GetTask();
        }
    }
    void HandleReEntrance() override { ++reEntrances; }
};

// A headless UI with a "Popups" object under the canvas, the process's popup layer set up with a game
// container that holds a real back-button controller and recording UI analytics.
class PopupFixture : public Platform::Testing::UiFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // An inactive child of "Popups".
    Platform::Engine::GameObject& AddPopup(const std::string& name);
    template <class TScript>
    TScript& AddPopup(const std::string& name) {
        return AddPopup(name).AddComponent<TScript>();
    }
    void PressBack() { backButtons->HandleAndroidBackButtonPressed(); }

    Platform::Engine::GameObject* popups = nullptr;
    std::shared_ptr<Platform::Di::Container> container;
    std::shared_ptr<::Tarnwick::Quillmoor::AndroidBackButton::AndroidBackButtonController> backButtons;
    std::shared_ptr<RecordingUIAnalytics> analytics;
    std::shared_ptr<UIController> ui;
};

}  // namespace Tarnwick::Quillmoor::UI::Testing
