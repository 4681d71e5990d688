/*
 * Gives the flow screen tests a working flow controller on top of the real screen controller, with
 * fakes only at the edges: back button input, UI blocking and cutscene analytics. SetUp builds the
 * chain from the back button and root provider up to the flow controller, and TearDown takes it
 * down from the other end. A test calls Start with a script, reads the screen through the lookup
 * helpers and moves on with Advance, while RunUntil bounds the waiting so that a stuck flow fails
 * a check instead of hanging the run.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "Platform/Assets/AssetCatalog.h"
#include "Platform/Async/CancellationTokenSource.h"
#include "Platform/Di/Container.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Ui/Text.h"
#include "Quillmoor/Conversation/ConversationUIPresenter.h"
#include "Quillmoor/Conversation/ICutscenesAnalyticsController.h"
#include "Quillmoor/Conversation/TextFader.h"
#include "Quillmoor/ScriptedFlow/ScriptedFlowController.h"
#include "Quillmoor/ScriptedFlow/ScriptedFlowUIRoot.h"
#include "Quillmoor/ScriptedFlow/ScriptedFlowYarnIdentifier.h"
#include "Quillmoor/UI/Core/AndroidBackButton/AndroidBackButtonController.h"
#include "Quillmoor/UI/Core/UIRootController.h"
#include "Quillmoor/UI/Core/UIRootProvider.h"
#include "Support/FakeBackButtonInput.h"
#include "Support/FakeUIBlockController.h"
#include "Support/UiFixture.h"

namespace Tarnwick::Quillmoor::ScriptedFlow::Testing {

// Swallows the cutscene events, so a flow can run without any analytics behind it.
class NoCutscenes final : public Conversation::ICutscenesAnalyticsController {
public:
    void SendCutsceneStarted(const std::string& /*cutsceneId*/) override {}
    void SendCutsceneStepCompleted(const std::string& /*cutsceneId*/, int32_t /*stepIndex*/,
                                   const std::string& /*stepName*/, const std::string& /*path*/) override {}
    void SendCutsceneCompleted(const std::string& /*cutsceneId*/) override {}
};

// The flow controller on the real screen controller and the flow screen's template; scripts are
// registered as "Tests/Flow/<name>".
class ScriptedFlowFixture : public Platform::Testing::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // The catalog is emptied before the template is registered; the other way round the
        // template would be wiped again.
        Platform::Assets::AssetCatalog::Clear();
        ScriptedFlowUIRoot::RegisterTemplate();
        Platform::Assets::AssetCatalog::RegisterText("UIRoots/_empty.txt", "");
        // The back button and the provider are created and initialised first, because the screen
        // controller takes both.
        backButton = std::make_shared<AndroidBackButton::AndroidBackButtonController>(input);
        backButton->Initialize();
        provider = std::make_shared<Tarnwick::UI::UIRootProvider>();
        provider->Initialize();
        uiRoots = std::make_shared<Tarnwick::UI::UIRootController>(
            provider, backButton, std::make_shared<Quillmoor::Testing::FakeUIBlockController>());
        // Bound before the first flow starts, so the binding is there by the time a screen is
        // built from this container.
        container->Bind<Conversation::ICutscenesAnalyticsController>().FromInstance(
            std::make_shared<NoCutscenes>());
        controller = std::make_shared<ScriptedFlowController>(uiRoots, *container);
    }
    void TearDown() override {
        // Cancels whatever flow a test left open, and the three frames let its screen close while
        // the controllers still exist. Only then are they released, followed by the provider and
        // the back button they were built on.
        cts.Cancel();
        RunFrames(3);
        controller.reset();
        uiRoots.reset();
        provider->Dispose();
        backButton->Dispose();
        UiFixture::TearDown();
        Platform::Assets::AssetCatalog::Clear();
    }

    // Starts the node of the script and runs until its first line waits (or the flow ended).
    void Start(const std::string& script, const std::string& node = "Start") {
        // The path is the same on each call, so a test that calls Start repeatedly replaces the
        // script of the previous round.
        Platform::Engine::Resources::RegisterText("Tests/Flow/Script.yarn", script);
        flow = controller->StartFlow(std::make_shared<ScriptedFlowYarnIdentifier>("Tests/Flow/Script", node),
                                     cts.Token());
        // The screen appears some frames after the call, so the view is tested for null before it
        // is asked. The result is dropped: after the frame limit Start returns anyway, and the
        // test's own checks have to notice.
        RunUntil([this] { return flow.IsCompleted() || (View() != nullptr && View()->IsWaitingForLine()); });
    }
    // Tests the condition before running a frame, so one that already holds costs no frame. With
    // the default limit it runs at most 200 frames and gives the condition a last look after the
    // final one.
    template <class Done>
    bool RunUntil(Done done, int maxFrames = 200) {
        for (int frame = 0; frame < maxFrames; ++frame) {
            if (done()) {
                return true;
            }
            RunFrame();
        }
        return done();
    }
    // Looked up afresh on each call because each flow brings its own screen. Returns null when
    // none is open.
    static ScriptedFlowUIRoot* Screen() {
        return Platform::Engine::Object::FindObjectOfType<ScriptedFlowUIRoot>();
    }
    static Conversation::ConversationUIPresenter* View() {
        auto* screen = Screen();
        return screen != nullptr ? screen->dialogueView.Get() : nullptr;
    }
    // Needs an open screen with its view set; nothing here guards against null.
    static std::string LineText() { return View()->Line.Get()->GetText(); }
    // Finishes the reveal, then goes on; runs the frames the dialogue needs.
    void Advance() {
        // A tap during the reveal would merely complete the line, so the reveal is cancelled first
        // and the tap below is free to move on.
        if (auto* fader = Screen()->TextFader.Get(); fader->IsRunning()) {
            fader->Cancel();
        }
        Screen()->OnDefaultTap();
        RunFrames(2);
    }

    std::shared_ptr<Quillmoor::Testing::FakeBackButtonInput> input =
        std::make_shared<Quillmoor::Testing::FakeBackButtonInput>();
    std::shared_ptr<AndroidBackButton::AndroidBackButtonController> backButton;
    std::shared_ptr<Tarnwick::UI::UIRootProvider> provider;
    std::shared_ptr<Tarnwick::UI::UIRootController> uiRoots;
    std::shared_ptr<Platform::Di::Container> container = Platform::Di::Container::Create();
    std::shared_ptr<ScriptedFlowController> controller;
    Platform::Async::CancellationTokenSource cts;
    // Holds the flow of the latest Start; a further Start overwrites it.
    Platform::Async::Task<> flow;
};

}  // namespace Tarnwick::Quillmoor::ScriptedFlow::Testing
