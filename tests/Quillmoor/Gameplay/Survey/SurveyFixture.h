/*
 * Gives the survey tests a full survey to run against, with a scripted HTTP service on loopback, a
 * save in memory and a popup layer. A test first seeds the save and sets the environment, then
 * builds the container, which reads the settings while it installs. Requests arrive on other
 * threads than the test's, so the fake service guards its script and its records with one mutex,
 * and tests wait for results by running frames in real time. The save, the online controller and
 * the service exist before any container, so they can be changed before or after it is built.
 */
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "Platform/Di/Container.h"
#include "Platform/Di/SignalBus.h"
#include "Platform/Di/SignalBusInstaller.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Ui/RectTransform.h"
#include "Quillmoor/DeepLinking/DeepLinks.h"
#include "Quillmoor/GameSave/PlayerSave.h"
#include "Quillmoor/GameSave/SurveySave.h"
#include "Quillmoor/Gameplay/PlayerStateAggregate.h"
#include "Quillmoor/Gameplay/Survey/SurveyController.h"
#include "Quillmoor/Gameplay/Survey/SurveyInstaller.h"
#include "Quillmoor/PlayerLoop/Signals/OnApplicationStartSignal.h"
#include "Quillmoor/PlayerLoop/Signals/OnResume.h"
#include "Quillmoor/UI/Core/UIController.h"
#include "Support/FakeOnlinePlayController.h"
#include "Support/LoopbackServer.h"
#include "Support/MemorySaveController.h"
#include "Support/ScreenFixture.h"
#include "server/IRequestHandler.h"

namespace Tarnwick::Quillmoor::Gameplay::Survey::Testing {

// Dummy keys of the deployment's form: 64 hex digits for the API, 32 characters for each cipher.
inline constexpr const char* kApiKey = "00112233445566778899aabbccddeeff00112233445566778899aabbccddeeff";
inline constexpr const char* kCipherKey = "0123456789abcdef0123456789abcdef";
// The trailing slash matters: the popup tests expect the app name to follow this text directly in
// the opened link.
inline constexpr const char* kSurveyBase = "https://survey.example/";

// The survey service on loopback: answers each status request with the scripted body (status 200 unless
// told), records what it was asked, and holds requests while `hold` is set.
class FakeSurveyService final : public ::Quillmoor::Server::IRequestHandler {
public:
    // The fields are copies, so a record stays valid after its request is gone.
    struct Seen {
        std::string method;
        std::string target;
        std::string authorization;
    };

    ::Quillmoor::Server::ResponseMessage Handle(const ::Quillmoor::Server::RequestMessage& request) override {
        // A unique_lock is needed because the wait below gives the mutex up, which lets the test
        // call the other methods while a request is held.
        std::unique_lock lock(mutex_);
        // Recorded before the wait, so a held request can already be seen in Requests().
        seen_.push_back({request.Method, request.Target, std::string(request.Header("authorization"))});
        // The wait ends after five seconds even if nobody lifts the hold, so a forgotten hold
        // delays an answer but cannot block the server thread for good.
        released_.wait_for(lock, std::chrono::seconds(5), [this] { return !hold; });
        ::Quillmoor::Server::ResponseMessage response;
        // Status and body are read after the wait, so an Answer() given during a hold decides what
        // the held request gets.
        response.Status = status;
        response.Body = body;
        return response;
    }
    // Returns a copy made under the lock, which the caller can read while further requests come
    // in.
    [[nodiscard]] std::vector<Seen> Requests() const {
        std::lock_guard lock(mutex_);
        return seen_;
    }
    // Both parts change under one lock, so no request gets a new body with an old status. Leaving
    // `code` out sets the status back to 200 after an earlier error.
    void Answer(std::string text, int code = 200) {
        std::lock_guard lock(mutex_);
        body = std::move(text);
        status = code;
    }
    void Hold(bool value) {
        {
            // The lock ends with this block, before the notification, so a woken handler does not
            // have to wait for this thread to let go of it.
            std::lock_guard lock(mutex_);
            hold = value;
        }
        released_.notify_all();
    }

private:
    mutable std::mutex mutex_;
    std::condition_variable released_;
    std::vector<Seen> seen_;
    // Until a test scripts something else, the player has not completed the survey.
    std::string body = R"({"code":200,"data":{"completed":false,"completed_at":0},"message":"ok"})";
    int status = 200;
    bool hold = false;
};

// The finished counterpart of the default body, with a completion time that tests can compare.
inline constexpr const char* kCompleted =
    R"({"code":200,"data":{"completed":true,"completed_at":1700000000},"message":"ok"})";

// The survey installed into a test container over a save in memory, the loopback survey service and a
// popup layer whose "Popups" the popup tests build under.
class SurveyFixture : public Quillmoor::Testing::ScreenFixture {
protected:
    // Builds the scene side only. The container comes later, from Make(), so that a test can
    // choose its settings and its save first.
    void SetUp() override {
        ScreenFixture::SetUp();
        // The service tests encipher this same id to check what was sent.
        online->playerUserId = std::string("player-1");
        auto* layer = Platform::Engine::GameObject::Create("PopupLayer");
        popups = &layer->AddComponent<Quillmoor::UI::UIController>();
        popupParent =
            Platform::Engine::GameObject::Create(Quillmoor::UI::UIController::PopupParentName, &Root());
        popupParent->AddComponent<Platform::Ui::RectTransform>().Stretch();
    }
    void TearDown() override {
        // Lifted first, so a handler that is still waiting answers at once and does not use up its
        // five seconds during the teardown.
        service->Hold(false);
        container.reset();
        // Environment variables belong to the whole process and would otherwise reach the next
        // test.
        for (const char* variable : Variables()) {
            unsetenv(variable);
        }
        ScreenFixture::TearDown();
    }

    // The dormancy test takes these away one by one and expects a warning for each, so its count
    // of 5 must follow the length of this list.
    static std::vector<const char*> Variables() {
        return {SurveyInstaller::ApiUriVariable, SurveyInstaller::BaseUrlVariable,
                SurveyInstaller::ApiKeyVariable, SurveyInstaller::PlayerIdKeyVariable,
                SurveyInstaller::RewardKeyVariable};
    }
    // The deployment's settings pointing at the loopback service.
    void SetDeployment() {
        // The last argument makes setenv replace a value that is already there. setenv copies the
        // text, so the temporary string behind c_str() may go away afterwards.
        setenv(SurveyInstaller::ApiUriVariable, host.BaseUrl().c_str(), 1);
        setenv(SurveyInstaller::BaseUrlVariable, kSurveyBase, 1);
        setenv(SurveyInstaller::ApiKeyVariable, kApiKey, 1);
        // Both ciphers get the same key, so these tests would not notice if the two were swapped.
        setenv(SurveyInstaller::PlayerIdKeyVariable, kCipherKey, 1);
        setenv(SurveyInstaller::RewardKeyVariable, kCipherKey, 1);
    }

    // A container with what the survey needs of its neighbours; `extra` installs more before it is built.
    void Make(const std::function<void(Platform::Di::Container&)>& extra = {}) {
        // Replaces the container of an earlier call, which lets one test build several. Pointers
        // such as `controller` are not refreshed here.
        container = Platform::Di::Container::Create();
        container->Install<Platform::Di::SignalBusInstaller>();
        container->Bind<GameSave::IGameSaveController>().FromInstance(save);
        container->Bind<OnlinePlay::IOnlinePlayController>().FromInstance(online);
        container->Bind<Common::PlayerStateAggregate>().AsSingle();
        // The controller is a component of the layer made in SetUp(), so the container gets a
        // pointer that does not own it.
        container->Bind<Quillmoor::UI::UIController>().FromInstance(Platform::Di::NonOwning(popups));
        container->Bind<AndroidBackButton::IAndroidBackButtonController>().FromInstance(backButton);
        container->DeclareSignal<PlayerLoop::Signals::OnApplicationStartSignal>();
        container->DeclareSignal<PlayerLoop::Signals::OnResume>();
        container->DeclareSignal<DeepLinking::DeepLinks::SurveyRedeem>();
        // Installs the survey only if the environment is complete at this moment. Settings changed
        // after this call have no effect on what is bound.
        container->Install<SurveyInstaller>();
        if (extra) {
            extra(*container);
        }
        // Comes after `extra`, so the roots can use the bindings and signals which that adds.
        container->ResolveRoots();
        popups->Setup(*container);
        bus = container->Resolve<Platform::Di::SignalBus>();
    }
    // The controller can be resolved here because SetDeployment() fills in every setting. After
    // Make() with an incomplete environment it would not be bound.
    void MakeInstalled(const std::function<void(Platform::Di::Container&)>& extra = {}) {
        SetDeployment();
        Make(extra);
        controller = container->Resolve<SurveyController>();
    }

    // Replaces the whole record, including its count and its rewards. Seed(Completed, 3, 2) leaves
    // a finished survey that was advertised three times and has two rewards waiting.
    void Seed(SurveyState state, int advertisementCount = 0, int pendingRewards = 0) {
        auto survey = std::make_shared<GameSave::SurveySave>();
        survey->SetState(state);
        survey->SetAdvertisementDisplayCount(advertisementCount);
        for (int i = 0; i < pendingRewards; ++i) {
            survey->PendingRewards().push_back(
                std::make_shared<SurveyRewardModel>(SurveyInstaller::AppName, SurveyController::RewardGems));
        }
        save->Document().SetSurveySave(survey);
    }
    // The loop runs over an optional value, so the result stays null when the save holds no survey
    // record.
    [[nodiscard]] std::shared_ptr<GameSave::SurveySave> Record() const {
        std::shared_ptr<GameSave::SurveySave> found;
        for (const auto& survey : save->Document().SurveySave()) {
            found = survey;
        }
        return found;
    }
    // A missing record and one that was never started look the same here. Use Record() where the
    // difference matters.
    [[nodiscard]] SurveyState State() const {
        const auto record = Record();
        return record ? record->State() : SurveyState::NotStarted;
    }

    // Frames until `done`, also waiting in real time for the requests on worker threads.
    void RunUntilWithWorkers(const std::function<bool()>& done, int maxMs = 5000) {
        // The steady clock is used because a change of the system time cannot shorten or lengthen
        // the limit.
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(maxMs);
        while (!done()) {
            if (std::chrono::steady_clock::now() > until) {
                // Marks the test as failed but lets it go on, so the caller's next lines still run
                // without the condition being met.
                ADD_FAILURE() << "not reached within " << maxMs << " ms";
                return;
            }
            RunFrame();
            // The short sleep leaves the worker threads time, since frames alone could pass faster
            // than a request is answered.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    std::shared_ptr<Quillmoor::Testing::MemorySaveController> save =
        std::make_shared<Quillmoor::Testing::MemorySaveController>();
    std::shared_ptr<Quillmoor::Testing::FakeOnlinePlayController> online =
        std::make_shared<Quillmoor::Testing::FakeOnlinePlayController>();
    // Must stay above `host`, whose initialiser uses it: members are initialised in the order of
    // their declaration.
    std::shared_ptr<FakeSurveyService> service = std::make_shared<FakeSurveyService>();
    Platform::Testing::LoopbackServer host{service};
    std::shared_ptr<Platform::Di::Container> container;
    std::shared_ptr<Platform::Di::SignalBus> bus;
    std::shared_ptr<SurveyController> controller;
    // The two raw pointers refer to scene objects created in SetUp() and own nothing.
    Quillmoor::UI::UIController* popups = nullptr;
    Platform::Engine::GameObject* popupParent = nullptr;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Survey::Testing
