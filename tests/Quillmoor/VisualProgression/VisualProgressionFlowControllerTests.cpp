/*
 * Checks that asking for a task's picture screen opens one blocking UI request, that the request's
 * handle carries the task's data, and that taps on it reach analytics. The fixture builds the flow
 * controller directly over recording neighbours and a template registered for "Garden", so the
 * tests read outcomes from the recorders and no real screen is shown. Completed tasks are looked
 * up through the fake task controller when the payload is read, not when the screen opens. The
 * last test goes through the dependency container instead, to check what the installer binds and
 * how the GardenRenovates picture is divided.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Async/CancellationTokenSource.h"
#include "Platform/Di/Container.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/LogType.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Ui/CanvasGroup.h"
#include "Platform/Ui/RectTransform.h"
#include "Quillmoor/Gameplay/Tasks/ITaskController.h"
#include "Quillmoor/Gameplay/Tasks/TaskTestSupport.h"
#include "Quillmoor/UI/Core/IUIRootController.h"
#include "Quillmoor/VisualProgression/IVisualProgressionUIHandle.h"
#include "Quillmoor/VisualProgression/TaskScreenTestSupport.h"
#include "Quillmoor/VisualProgression/UI/VisualProgressionUIRoot.h"
#include "Quillmoor/VisualProgression/VisualProgressionFlowControllerController.h"
#include "Quillmoor/VisualProgression/VisualProgressionInstaller.h"
#include "Quillmoor/VisualProgression/VisualProgressionPresenterProvider.h"
#include "Quillmoor/VisualProgression/VisualProgressionPresenterTemplates.h"
#include "Support/EngineFixture.h"
#include "Support/NullTaskController.h"

namespace Tarnwick::Quillmoor::VisualProgression {
namespace {

using Gameplay::Tasks::TaskData;
using Platform::Engine::GameObject;
using Platform::Engine::LogType;

class RecordingUIRoots final : public Tarnwick::UI::IUIRootController {
public:
    [[nodiscard]] bool HasAnyBlockingUI() const override { return false; }
    // Keeps the whole request, with its handle and token, so that a test can examine it after the
    // call has returned; nothing is shown.
    void Show(ShowUIRequest request) override { requests.push_back(std::move(request)); }
    std::vector<ShowUIRequest> requests;
};

// Only the chain question matters here; it counts how often it is asked.
class FakeTaskController final : public Platform::Testing::NullTaskController {
public:
    // A chain that is not listed gives an empty list. The count rises before the lookup, so a miss
    // counts as a question too.
    [[nodiscard]] std::vector<std::string> GetCompletedTasksInChain(std::string_view chainId) const override {
        ++asked;
        const auto found = completed.find(std::string(chainId));
        return found != completed.end() ? found->second : std::vector<std::string>();
    }

    std::map<std::string, std::vector<std::string>> completed;
    // Mutable because the counting happens inside a const override.
    mutable int asked = 0;
};

// A task id is the type followed by the level, so the second row is asked for as "Garden2". "Bare"
// is a well-formed chain without a template, and the last two types hold characters that must not
// end up in a resource path.
constexpr char Rows[] = R"([
    {"Type": "Garden", "Level": 1, "WantedItems": ["Tool2"]},
    {"Type": "Garden", "Level": 2, "WantedItems": ["Plant2", "Tool3"]},
    {"Type": "Bare", "Level": 1, "WantedItems": ["Tool2"]},
    {"Type": "../Garden", "Level": 1},
    {"Type": "Garden Path", "Level": 1}
])";

// The controller with a recording screen controller over a small catalogue; only "Garden" has a picture.
class VisualProgressionFlowControllerTest : public Platform::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The key is the presenters' path followed by the chain's name. An object with nothing but
        // a RectTransform will do, since these tests compare the template's name and not its
        // content.
        Platform::Engine::Resources::RegisterTemplate(
            std::string(VisualProgressionPresenterProvider::PresentersPath) + "Garden",
            [](GameObject& root) { root.AddComponent<Platform::Ui::RectTransform>(); });
        // The token comes from the fixture's own source, so a test can cancel the context after a
        // screen has opened and watch the effect on the request.
        controller = std::make_shared<VisualProgressionFlowControllerController>(
            analytics, uiRoots, settings, tasks, std::make_shared<VisualProgressionPresenterProvider>(),
            std::make_shared<Platform::Async::CancellationToken>(context.Token()));
    }
    // The template was registered through a static call and does not belong to the fixture, so it
    // has to be dropped here by hand.
    void TearDown() override {
        Platform::Engine::Resources::Clear();
        EngineFixture::TearDown();
    }

    std::shared_ptr<Testing::RecordingTapAnalytics> analytics =
        std::make_shared<Testing::RecordingTapAnalytics>();
    std::shared_ptr<RecordingUIRoots> uiRoots = std::make_shared<RecordingUIRoots>();
    std::shared_ptr<Gameplay::Tasks::TaskSettingsAggregate> settings =
        std::make_shared<Gameplay::Tasks::TaskSettingsAggregate>(Gameplay::Tasks::Testing::Catalogue(Rows));
    std::shared_ptr<FakeTaskController> tasks = std::make_shared<FakeTaskController>();
    Platform::Async::CancellationTokenSource context;
    // Declared last, so the fixture releases it first, while the recorders and the cancellation
    // source still exist.
    std::shared_ptr<VisualProgressionFlowControllerController> controller;
};

TEST_F(VisualProgressionFlowControllerTest, AChainWithAPictureOpensOneBlockingScreenForTheTask) {
    // One completion at the time of opening; the list is replaced further down to tell a live
    // lookup from a copy.
    tasks->completed["Garden"] = {"Garden1"};
    const auto shown = controller->ShowVisualProgression("Garden2").GetOrElse(nullptr);
    ASSERT_NE(shown, nullptr);

    ASSERT_EQ(uiRoots->requests.size(), 1U);
    const auto& request = uiRoots->requests.front();
    EXPECT_EQ(request.rootTypeName, UI::VisualProgressionUIRoot::TypeName);
    EXPECT_TRUE(request.isBlocking);
    EXPECT_FALSE(request.templateName.HasValue()) << "the screen's own template";
    // The two interfaces may lie at different addresses within one object, so the pointer is cast
    // across before it is compared.
    EXPECT_EQ(request.handle.get(), dynamic_cast<Tarnwick::UI::IUIHandle*>(shown.get()));
    context.Cancel();
    EXPECT_TRUE(request.ct.IsCancellationRequested()) << "the screen closes with the game context";

    const auto* handle = dynamic_cast<const UI::VisualProgressionUIHandle*>(shown.get());
    ASSERT_NE(handle, nullptr);
    const auto& payload = handle->Payload();
    EXPECT_EQ(payload.ChainId(), "Garden");
    EXPECT_EQ(payload.TaskId(), "Garden2");
    // The wanted items of level 2 in the order of its row, not those of level 1.
    EXPECT_EQ(payload.RequiredItems(), (std::vector<std::string>{"Plant2", "Tool3"}));
    EXPECT_EQ(payload.VisualProgressionPresenterTemplate()->Name(), "Garden");
    // The completions are the controller's answer when the screen reads them.
    EXPECT_EQ(tasks->asked, 0);
    // Changed after the screen has opened: a copy taken at opening would still be without Garden2.
    tasks->completed["Garden"] = {"Garden1", "Garden2"};
    EXPECT_EQ(payload.CompletedTasks(), (std::vector<std::string>{"Garden1", "Garden2"}));
}

TEST_F(VisualProgressionFlowControllerTest, ATapSendsOneAnalyticsEventForTheTask) {
    auto shown = controller->ShowVisualProgression("Garden1").GetOrElse(nullptr);
    auto* handle = dynamic_cast<UI::VisualProgressionUIHandle*>(shown.get());
    ASSERT_NE(handle, nullptr);
    // Opening the screen must not count as a tap.
    EXPECT_TRUE(analytics->tapped.empty());
    handle->NotifyVisualProgressionTapped();
    EXPECT_EQ(analytics->tapped, (std::vector<std::string>{"Garden1"}));

    // A second screen reports its own task; the first one's subscription does not answer for it.
    auto next = controller->ShowVisualProgression("Garden2").GetOrElse(nullptr);
    // Were the subscription shared between screens, this tap would report Garden1 again.
    dynamic_cast<UI::VisualProgressionUIHandle*>(next.get())->NotifyVisualProgressionTapped();
    EXPECT_EQ(analytics->tapped, (std::vector<std::string>{"Garden1", "Garden2"}));
}

TEST_F(VisualProgressionFlowControllerTest, NothingOpensForAChainWithoutPictureOrATaskTheSettingsDoNotHold) {
    struct Case {
        const char* taskId;
        int warnings;
    };
    // A chain without picture is an ordinary case; an unknown task and a chain id that would make a path
    // are warned about once.
    for (const Case test :
         {Case{"Bare1", 0}, Case{"Nowhere7", 1}, Case{"../Garden1", 1}, Case{"Garden Path1", 1}}) {
        SCOPED_TRACE(test.taskId);
        // Cleared for each id, so that a warning from the previous case is not counted again.
        Logs().Clear();
        EXPECT_FALSE(controller->ShowVisualProgression(test.taskId).HasValue());
        EXPECT_EQ(Logs().Count(LogType::Warning), test.warnings);
    }
    // Looked at after the loop, so one check covers the four ids.
    EXPECT_TRUE(uiRoots->requests.empty());
}

TEST_F(VisualProgressionFlowControllerTest,
       TheInstallerBindsOneControllerAndTheGardenPictureHasAPieceForEveryTask) {
    // The neighbours are bound before the installer runs, and the test's own recorders serve as
    // instances.
    auto container = Platform::Di::Container::Create();
    container->Bind<Gameplay::Tasks::ITasksAnalyticsController>().FromInstance(analytics);
    container->Bind<Tarnwick::UI::IUIRootController>().FromInstance(uiRoots);
    container->Bind<Gameplay::Tasks::ITaskSettingsAggregate>().FromInstance(settings);
    container->Bind<Gameplay::Tasks::ITaskController>().FromInstance(tasks);
    container->Bind<Platform::Async::CancellationToken>().FromInstance(
        std::make_shared<Platform::Async::CancellationToken>(context.Token()));
    container->Install<VisualProgressionInstaller>();
    const auto flow = container->Resolve<IVisualProgressionFlowController>();
    // The interface and the concrete type must lead to the same object, or callers of the one
    // would not share state with users of the other.
    EXPECT_EQ(flow.get(), container->Resolve<VisualProgressionFlowControllerController>().get());

    // The fixture registers a template for "Garden" only, so this picture has to come from what
    // the installer brings.
    const GameObject* garden = container->Resolve<IVisualProgressionPresenterProvider>()
                                   ->Get(VisualProgressionPresenterTemplates::GardenRenovates)
                                   .GetOrElse(nullptr);
    ASSERT_NE(garden, nullptr);
    const auto& picture = garden->GetTransform();
    for (const char* task :
         {"GardenRenovates1", "GardenRenovates2", "GardenRenovates3", "GardenRenovates4"}) {
        // Counting the matches catches both a missing piece, which gives 0, and two pieces that
        // answer for the same task, which give 2.
        int pieces = 0;
        for (int index = 0; index < picture.ChildCount(); ++index) {
            const auto& piece = picture.GetChild(index)->GetGameObject();
            if (UI::VisualProgressionUIRoot::PieceStandsFor(piece.Name(), task)) {
                ++pieces;
                EXPECT_NE(piece.GetComponent<Platform::Ui::CanvasGroup>(), nullptr) << piece.Name();
            }
        }
        EXPECT_EQ(pieces, 1) << task;
    }
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::VisualProgression
