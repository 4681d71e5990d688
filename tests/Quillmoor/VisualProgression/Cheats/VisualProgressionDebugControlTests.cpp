#include <gtest/gtest.h>

#include <exception>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Async/CancellationTokenSource.h"
#include "Platform/Async/Forget.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Engine/Time.h"
#include "Platform/Ui/RectTransform.h"
#include "Quillmoor/Cheats/DebugSystem/IDebugUIPresenter.h"
#include "Quillmoor/Gameplay/Tasks/TaskTestSupport.h"
#include "Quillmoor/Gameplay/Tasks/VisualProgressionAttribute.h"
#include "Quillmoor/UI/Core/IUIRootController.h"
#include "Quillmoor/VisualProgression/Cheats/VisualProgressionDebugControl.h"
#include "Quillmoor/VisualProgression/IVisualProgressionUIHandle.h"
#include "Quillmoor/VisualProgression/TaskScreenTestSupport.h"
#include "Quillmoor/VisualProgression/UI/VisualProgressionUIHandle.h"
#include "Quillmoor/VisualProgression/VisualProgressionFlowControllerController.h"
#include "Quillmoor/VisualProgression/VisualProgressionPresenterProvider.h"
#include "Support/EngineFixture.h"
#include "Support/FakeUIBlockController.h"
#include "Support/NullTaskController.h"

namespace Tarnwick::Quillmoor::VisualProgression {
namespace {

using Gameplay::Tasks::ITaskSettingsAggregate;
using Gameplay::Tasks::TaskData;
using Gameplay::Tasks::TaskSettingsAggregate;
using Strings = std::vector<std::string>;

class RecordingUIRoots final : public Tarnwick::UI::IUIRootController {
public:
    [[nodiscard]] bool HasAnyBlockingUI() const override { return false; }
    void Show(ShowUIRequest request) override { requests.push_back(std::move(request)); }

    [[nodiscard]] const UI::VisualProgressionUIHandle& Shown(std::size_t index) const {
        return dynamic_cast<const UI::VisualProgressionUIHandle&>(*requests.at(index).handle);
    }
    std::vector<ShowUIRequest> requests;
};

class RecordingDebugWindow final : public DebugSystem::IDebugUIPresenter {
public:
    void CloseDebugWindow() override { ++closes; }
    int closes = 0;
};

// The catalogue's settings, with chains whose task lists a test replaces (to name a task the catalogue
// lacks).
class ChainSettings final : public ITaskSettingsAggregate {
public:
    explicit ChainSettings(std::shared_ptr<TaskSettingsAggregate> catalogue)
        : catalogue_(std::move(catalogue)) {}

    [[nodiscard]] TaskList GetTasksByType(std::string_view type) const override {
        return catalogue_->GetTasksByType(type);
    }
    [[nodiscard]] std::shared_ptr<TaskData> GetTaskByIdentifier(std::string_view target) const override {
        return catalogue_->GetTaskByIdentifier(target);
    }
    [[nodiscard]] std::vector<std::string> GetTaskChainTypes() const override {
        return catalogue_->GetTaskChainTypes();
    }
    [[nodiscard]] std::vector<std::string> GetTaskChain(std::string_view chainId) const override {
        const auto replaced = chains.find(std::string(chainId));
        return replaced != chains.end() ? replaced->second : catalogue_->GetTaskChain(chainId);
    }
    [[nodiscard]] bool IsLoopingTask(std::string_view taskId) const override {
        return catalogue_->IsLoopingTask(taskId);
    }
    [[nodiscard]] Tarnwick::Common::Option<std::shared_ptr<TaskData>> GetTaskConfig(
        std::string_view taskID) const override {
        return catalogue_->GetTaskConfig(taskID);
    }

    std::map<std::string, Strings> chains;

protected:
    [[nodiscard]] std::shared_ptr<const Gameplay::Tasks::TaskAttribute> GetAttribute(
        std::string_view taskId, std::type_index type) const override {
        const auto task = GetTaskByIdentifier(taskId);
        return type == typeid(Gameplay::Tasks::VisualProgressionAttribute) ? task->VisualProgressionAttribute
                                                                           : nullptr;
    }

private:
    std::shared_ptr<TaskSettingsAggregate> catalogue_;
};

class OtherFlowController final : public IVisualProgressionFlowController {
public:
    Tarnwick::Common::Option<std::shared_ptr<IVisualProgressionUIHandle>> ShowVisualProgression(
        std::string_view /*taskIdentifier*/) override {
        return {};
    }
};

// Garden has reveals on three of its four tasks (listed out of level order), Cafe has reveals but no
// picture, Bare's reveal is switched off, the tutorial chain has none.
constexpr char Rows[] = R"([
    {"Type": "Garden", "Level": 2, "WantedItems": ["Plant2"], "VisualProgressionAttribute": {"IsEnabled": true}},
    {"Type": "Garden", "Level": 1, "WantedItems": ["Tool2"], "VisualProgressionAttribute": {"IsEnabled": true}},
    {"Type": "Garden", "Level": 3, "WantedItems": ["Tool3"]},
    {"Type": "Garden", "Level": 4, "WantedItems": ["Tool4", "Cleaning4"],
     "VisualProgressionAttribute": {"IsEnabled": true}},
    {"Type": "Bare", "Level": 1, "VisualProgressionAttribute": {"IsEnabled": false}},
    {"Type": "Cafe", "Level": 1, "VisualProgressionAttribute": {"IsEnabled": true}},
    {"Type": "TildaRenovates", "Level": 1, "WantedItems": ["Tool2"]},
    {"Type": "TildaRenovates", "Level": 2, "WantedItems": ["Cleaning2"]}
])";

class VisualProgressionDebugControlTest : public Platform::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        for (const char* chain : {"Garden", "TildaRenovates"}) {
            Platform::Engine::Resources::RegisterTemplate(
                std::string(VisualProgressionPresenterProvider::PresentersPath) + chain,
                [](Platform::Engine::GameObject& root) { root.AddComponent<Platform::Ui::RectTransform>(); });
        }
        Platform::Async::SetUnobservedExceptionHandler([this](const std::exception_ptr& error) {
            try {
                std::rethrow_exception(error);
            } catch (const std::exception& e) {
                unobserved.emplace_back(e.what());
            }
        });
        control = Make(Rows);
    }
    void TearDown() override {
        // Screens still open end as the game context's going ends them, so no replay is left waiting.
        for (auto& request : uiRoots->requests) {
            request.handle->Cancel();
        }
        RunFrames(1);
        control.reset();
        Platform::Async::SetUnobservedExceptionHandler({});
        Platform::Engine::Time::SetTimeScale(1);
        Platform::Engine::Resources::Clear();
        EngineFixture::TearDown();
    }

    std::shared_ptr<VisualProgressionDebugControl> Make(const char* rows) {
        auto assets = Gameplay::Tasks::Testing::Catalogue(rows);
        settings = std::make_shared<ChainSettings>(std::make_shared<TaskSettingsAggregate>(assets));
        auto presenters = std::make_shared<VisualProgressionPresenterProvider>();
        auto flow = std::make_shared<VisualProgressionFlowControllerController>(
            std::make_shared<Testing::RecordingTapAnalytics>(), uiRoots, settings,
            std::make_shared<Platform::Testing::NullTaskController>(), presenters,
            std::make_shared<Platform::Async::CancellationToken>(context.Token()));
        return std::make_shared<VisualProgressionDebugControl>(assets, settings, presenters, flow,
                                                               debugWindow, blocks);
    }

    // Runs frames of 16 ms until `ms` of frame time have passed.
    void RunMs(int ms) { RunFrames((ms + 15) / 16); }
    void CompleteScreen(std::size_t index) { uiRoots->requests.at(index).handle->SetComplete(); }

    std::shared_ptr<RecordingUIRoots> uiRoots = std::make_shared<RecordingUIRoots>();
    std::shared_ptr<RecordingDebugWindow> debugWindow = std::make_shared<RecordingDebugWindow>();
    std::shared_ptr<Quillmoor::Testing::FakeUIBlockController> blocks =
        std::make_shared<Quillmoor::Testing::FakeUIBlockController>();
    Platform::Async::CancellationTokenSource context;
    std::shared_ptr<ChainSettings> settings;
    std::shared_ptr<VisualProgressionDebugControl> control;
    Strings unobserved;
};

TEST_F(VisualProgressionDebugControlTest,
       TheChainListNamesEachChainWithRevealsOnceAndEndsWithTheTutorialChain) {
    struct Case {
        const char* rows;
        Strings chains;
    };
    const Case cases[] = {
        {Rows, {"Garden", "Cafe", "TildaRenovates"}},
        {"[]", {"TildaRenovates"}},
        // The catalogue's own tutorial chain with a reveal is listed, and the appended one again.
        {R"([{"Type": "TildaRenovates", "Level": 1, "VisualProgressionAttribute": {"IsEnabled": true}},
             {"Type": "TildaRenovates", "Level": 2, "VisualProgressionAttribute": {"IsEnabled": true}}])",
         {"TildaRenovates", "TildaRenovates"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Make(c.rows)->GetTaskChainsWithVisualProgression(), c.chains) << c.rows;
    }
}

TEST_F(VisualProgressionDebugControlTest, TheRevealsComeInChainOrderEachAfterHalfASecondOfGameTime) {
    // Game time runs twice as fast: half a second of it passes in a quarter of a second.
    Platform::Engine::Time::SetTimeScale(2);
    control->PlayVisualProgression("Garden");
    EXPECT_EQ(debugWindow->closes, 1);
    EXPECT_EQ(blocks->HeldCount(), 1U);
    EXPECT_EQ(blocks->CurrentState(), UIBlock::UIBlockState::Overlay);

    struct Expected {
        const char* task;
        Strings items;
        Strings completed;
    };
    const Expected screens[] = {{"Garden1", {"Tool2"}, {}},
                                {"Garden2", {"Plant2"}, {"Garden1"}},
                                {"Garden4", {"Tool4", "Cleaning4"}, {"Garden1", "Garden2"}}};
    for (std::size_t i = 0; i < std::size(screens); ++i) {
        RunMs(200);
        EXPECT_EQ(uiRoots->requests.size(), i) << "not before the wait is over";
        RunMs(64);
        ASSERT_EQ(uiRoots->requests.size(), i + 1);
        const auto& payload = uiRoots->Shown(i).Payload();
        EXPECT_EQ(payload.ChainId(), "Garden");
        EXPECT_EQ(payload.TaskId(), screens[i].task);
        EXPECT_EQ(payload.RequiredItems(), screens[i].items);
        EXPECT_EQ(payload.CompletedTasks(), screens[i].completed);
        ASSERT_NE(payload.VisualProgressionPresenterTemplate(), nullptr);
        EXPECT_EQ(payload.VisualProgressionPresenterTemplate()->Name(), "Garden");
        RunMs(1000);
        EXPECT_EQ(uiRoots->requests.size(), i + 1) << "the next waits for this screen to end";
        CompleteScreen(i);
    }
    RunMs(1000);
    EXPECT_EQ(uiRoots->requests.size(), 3U);
    EXPECT_EQ(blocks->HeldCount(), 0U);
    EXPECT_EQ(blocks->UnknownRemovals(), 0);
    EXPECT_TRUE(unobserved.empty());
}

TEST_F(VisualProgressionDebugControlTest, TheTutorialChainShowsEveryTaskWithoutReveals) {
    control->PlayVisualProgression("TildaRenovates");
    RunMs(520);
    ASSERT_EQ(uiRoots->requests.size(), 1U);
    CompleteScreen(0);
    RunMs(520);
    ASSERT_EQ(uiRoots->requests.size(), 2U);
    EXPECT_EQ(uiRoots->Shown(1).Payload().TaskId(), "TildaRenovates2");
    EXPECT_EQ(uiRoots->Shown(1).Payload().CompletedTasks(), Strings{"TildaRenovates1"});
}

TEST_F(VisualProgressionDebugControlTest, ACancelInTheWaitShowsNoFurtherScreen) {
    control->PlayVisualProgression("Garden");
    RunMs(520);
    CompleteScreen(0);
    RunMs(200);
    control->CancelVisualProgression();
    RunMs(2000);
    EXPECT_EQ(uiRoots->requests.size(), 1U);
    EXPECT_EQ(blocks->HeldCount(), 0U);
    EXPECT_TRUE(unobserved.empty()) << "a cancellation is no failure";
    control->CancelVisualProgression();  // nothing runs: nothing happens
}

TEST_F(VisualProgressionDebugControlTest, ACancelWhileAScreenIsOpenLeavesItOpenAndEndsWhenItCloses) {
    control->PlayVisualProgression("Garden");
    RunMs(520);
    control->CancelVisualProgression();
    RunMs(100);
    EXPECT_FALSE(uiRoots->requests[0].ct.IsCancellationRequested());
    EXPECT_EQ(blocks->HeldCount(), 1U) << "held while the screen is open";
    CompleteScreen(0);
    RunMs(1000);
    EXPECT_EQ(uiRoots->requests.size(), 1U);
    EXPECT_EQ(blocks->HeldCount(), 0U);
}

TEST_F(VisualProgressionDebugControlTest, AChainWithoutPictureClosesTheWindowAndReleasesTheBlockAtOnce) {
    control->PlayVisualProgression("Cafe");
    EXPECT_EQ(debugWindow->closes, 1);
    EXPECT_EQ(blocks->TakenLabels().size(), 1U);
    EXPECT_EQ(blocks->HeldCount(), 0U);
    RunMs(1000);
    EXPECT_TRUE(uiRoots->requests.empty());
    // The finished run holds nothing a later one could trip over.
    control->CancelVisualProgression();
    control->PlayVisualProgression("Garden");
    RunMs(520);
    EXPECT_EQ(uiRoots->requests.size(), 1U);
}

TEST_F(VisualProgressionDebugControlTest, ATaskTheCatalogueLacksEndsTheReplayWithTheError) {
    settings->chains["TildaRenovates"] = {"TildaRenovates1", "TildaRenovates9", "TildaRenovates2"};
    control->PlayVisualProgression("TildaRenovates");
    RunMs(520);
    CompleteScreen(0);
    RunMs(1000);
    EXPECT_EQ(uiRoots->requests.size(), 1U);
    EXPECT_EQ(blocks->HeldCount(), 0U);
    EXPECT_EQ(unobserved, Strings{"Key not found with object: TildaRenovates9"});
}

TEST_F(VisualProgressionDebugControlTest, TheGameContextGoingEndsTheReplay) {
    control->PlayVisualProgression("Garden");
    RunMs(200);
    control->Dispose();
    RunMs(1000);
    EXPECT_TRUE(uiRoots->requests.empty());
    EXPECT_EQ(blocks->HeldCount(), 0U);
}

TEST_F(VisualProgressionDebugControlTest, OnlyTheGamesFlowControllerWillDo) {
    auto assets = Gameplay::Tasks::Testing::Catalogue(Rows);
    EXPECT_THROW(VisualProgressionDebugControl(assets, settings,
                                               std::make_shared<VisualProgressionPresenterProvider>(),
                                               std::make_shared<OtherFlowController>(), debugWindow, blocks),
                 std::logic_error);
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::VisualProgression
