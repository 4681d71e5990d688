#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Async/CancellationTokenSource.h"
#include "Platform/Di/Container.h"
#include "Platform/Dialogue/Value.h"
#include "Platform/Engine/LogType.h"
#include "Platform/Engine/Resources.h"
#include "Quillmoor/ScriptedFlow/IScriptedFlowIdentifier.h"
#include "Quillmoor/ScriptedFlow/IScriptedFlowVariablesProvider.h"
#include "Quillmoor/ScriptedFlow/ScriptedFlowController.h"
#include "Quillmoor/ScriptedFlow/ScriptedFlowUIHandle.h"
#include "Quillmoor/ScriptedFlow/ScriptedFlowYarnIdentifier.h"
#include "Quillmoor/UI/Core/IUIRootController.h"
#include "Support/EngineFixture.h"

namespace Tarnwick::Quillmoor::ScriptedFlow {
namespace {

using Platform::Engine::LogType;

// Keeps every screen asked for; a test ends one by completing or cancelling its handle.
class RecordingUIRoots final : public Tarnwick::UI::IUIRootController {
public:
    [[nodiscard]] bool HasAnyBlockingUI() const override { return false; }
    void Show(ShowUIRequest request) override {
        // The cast yields null for a handle of another type, and that null would still be
        // recorded, so the list size counts requests rather than flow handles.
        auto handle = std::dynamic_pointer_cast<ScriptedFlowUIHandle>(request.handle);
        // The real controller closes the screen and cancels the handle with the caller's token.
        cancelRegistrations.push_back(request.ct.Register([phases = request.handle] { phases->Cancel(); }));
        shown.push_back(std::move(handle));
    }
    static void Complete(ScriptedFlowUIHandle& handle) {
        // The completion goes through the general handle interface, as a screen controller that
        // knows nothing of flows would do it.
        Tarnwick::UI::IUIHandle& phases = handle;
        phases.SetComplete();
    }

    std::vector<std::shared_ptr<ScriptedFlowUIHandle>> shown;
    std::vector<Platform::Subscription> cancelRegistrations;
};

// An identifier kind the controller has no way to start. Its type name is what the refusal warning
// has to carry.
class OtherIdentifier final : public IScriptedFlowIdentifier {
public:
    [[nodiscard]] std::string_view TypeName() const override { return "OtherIdentifier"; }
};

class FixedProvider final : public IScriptedFlowVariablesProvider {
public:
    explicit FixedProvider(std::vector<Variable> variables) : variables_(std::move(variables)) {}
    [[nodiscard]] std::vector<Variable> ProvideVariables() override {
        ++asked;
        return variables_;
    }
    // Counts the reads, so a test can tell whether the variables were fetched while the flow was
    // starting or later.
    int asked = 0;

private:
    std::vector<Variable> variables_;
};

class ScriptedFlowControllerTest : public Platform::Testing::EngineFixture {
protected:
    // The text is registered with the .yarn ending while the identifiers leave it out: the path
    // "Tests/Flows/Flow" finds "Tests/Flows/Flow.yarn".
    void SetUp() override {
        EngineFixture::SetUp();
        Platform::Engine::Resources::RegisterText("Tests/Flows/Flow.yarn",
                                                  "title: Start\n---\nTilda: hello\n===\n");
    }
    // Flows still waiting or shown end with the test.
    void TearDown() override {
        // Cancelling comes before the base teardown, and the two frames between them let the
        // cancelled flows run to their end while the engine fixture is still up.
        cts.Cancel();
        RunFrames(2);
        EngineFixture::TearDown();
    }

    // The default path names the script registered in SetUp. A test that wants a program that
    // cannot be loaded passes another path.
    static std::shared_ptr<const IScriptedFlowIdentifier> Flow(std::string path = "Tests/Flows/Flow") {
        return std::make_shared<ScriptedFlowYarnIdentifier>(std::move(path), "Start");
    }

    std::shared_ptr<RecordingUIRoots> uiRoots = std::make_shared<RecordingUIRoots>();
    std::shared_ptr<Platform::Di::Container> container = Platform::Di::Container::Create();
    // Members are built in the order of declaration, so the screens and the container must stay
    // above the controller that takes them.
    ScriptedFlowController controller{uiRoots, *container};
    Platform::Async::CancellationTokenSource cts;
};

TEST_F(ScriptedFlowControllerTest, AnUnsupportedIdentifierIsRefusedAtOnceByItsTypeName) {
    auto flow = controller.StartFlow(std::make_shared<OtherIdentifier>(), cts.Token());

    // No frame has run yet, so the refusal happens inside the call. It is reported as a warning
    // and a normally finished task, not as a failed one.
    EXPECT_TRUE(flow.IsCompletedSuccessfully());
    EXPECT_EQ(Logs().Count(LogType::Warning,
                           "Could not start scripted flow: Unsupported scripted flow identifier type: "
                           "OtherIdentifier"),
              1);
    // One frame is enough to show a flow that can start, so an empty list after it means that
    // nothing was merely postponed.
    RunFrame();
    EXPECT_TRUE(uiRoots->shown.empty());
}

TEST_F(ScriptedFlowControllerTest, AMissingProgramShowsNothingAndDoesNotDelayTheNextFlow) {
    auto missing = controller.StartFlow(Flow("Tests/Flows/Missing"), cts.Token());
    auto next = controller.StartFlow(Flow(), cts.Token());
    // A single frame has to cover both flows: the first gives up on its program and the second is
    // shown. If a failed load held the turn for longer, the size check below would fail.
    RunFrame();

    EXPECT_TRUE(missing.IsCompletedSuccessfully());
    EXPECT_EQ(Logs().Count(LogType::Warning,
                           "Unable to show yarn flow: Could not load yarn program 'Tests/Flows/Missing'"),
              1);
    ASSERT_EQ(uiRoots->shown.size(), 1U);
    EXPECT_EQ(uiRoots->shown.front()->YarnNode(), "Start");
    EXPECT_TRUE(controller.IsRunningFlow());
    EXPECT_FALSE(next.IsCompleted());
}

TEST_F(ScriptedFlowControllerTest, TwoFlowsAskedInOneFrameRunOneAfterTheOther) {
    auto first = controller.StartFlow(Flow(), cts.Token());
    auto second = controller.StartFlow(Flow(), cts.Token());
    // Being asked for is not yet running: the flag stays down until a frame has let one of the
    // flows through.
    EXPECT_TRUE(uiRoots->shown.empty());
    EXPECT_FALSE(controller.IsRunningFlow());

    // Five frames are far more than a start needs, so the second flow is held back by the first
    // and not by a lack of frames.
    RunFrames(5);
    ASSERT_EQ(uiRoots->shown.size(), 1U);
    EXPECT_TRUE(controller.IsRunningFlow());

    RecordingUIRoots::Complete(*uiRoots->shown[0]);
    // The two booleans add up to 1 when exactly one task has finished. The sum leaves open which
    // of the two flows went first.
    EXPECT_EQ(first.IsCompletedSuccessfully() + second.IsCompletedSuccessfully(), 1);
    EXPECT_FALSE(controller.IsRunningFlow());
    // Completing the first flow does not show the second within the same call; that takes the next
    // frame.
    EXPECT_EQ(uiRoots->shown.size(), 1U);

    RunFrame();
    ASSERT_EQ(uiRoots->shown.size(), 2U);
    EXPECT_TRUE(controller.IsRunningFlow());
    RecordingUIRoots::Complete(*uiRoots->shown[1]);
    EXPECT_TRUE(first.IsCompletedSuccessfully());
    EXPECT_TRUE(second.IsCompletedSuccessfully());
    EXPECT_FALSE(controller.IsRunningFlow());
}

TEST_F(ScriptedFlowControllerTest, CancellingWhileWaitingOrRunningEndsCancelledAndClearsTheFlag) {
    // A token source of its own lets the waiting flow be cancelled without touching the one on
    // screen.
    Platform::Async::CancellationTokenSource waiting;
    auto running = controller.StartFlow(Flow(), cts.Token());
    auto queued = controller.StartFlow(Flow(), waiting.Token());
    RunFrame();
    ASSERT_TRUE(controller.IsRunningFlow());

    waiting.Cancel();
    RunFrame();
    EXPECT_TRUE(queued.IsCanceled());
    // Cancelling a flow that never had its turn must not clear the flag of the flow that has it.
    EXPECT_TRUE(controller.IsRunningFlow());

    // This token was registered by the recorder's Show, so cancelling it cancels the shown handle
    // and through it the flow.
    cts.Cancel();
    RunFrame();
    EXPECT_TRUE(running.IsCanceled());
    EXPECT_FALSE(controller.IsRunningFlow());
    // The count is still 1, so the cancelled flow never reached the screen, even after the turn
    // became free.
    EXPECT_EQ(uiRoots->shown.size(), 1U);
}

TEST_F(ScriptedFlowControllerTest, VariablesAreReadWhenWalkedFromEveryProviderRegisteredByThen) {
    auto early = std::make_shared<FixedProvider>(
        std::vector<IScriptedFlowVariablesProvider::Variable>{{"$number", std::any(3)},
                                                              {"$unsupported", std::any(std::vector<int>{1})},
                                                              {"$text", std::any(std::string("t"))}});
    controller.RegisterVariablesProvider(early);
    auto flow = controller.StartFlow(Flow(), cts.Token());
    RunFrame();
    ASSERT_EQ(uiRoots->shown.size(), 1U);
    // Showing the flow reads nothing; the provider is first asked by the Walk call further down.
    EXPECT_EQ(early->asked, 0);

    // Registered after the flow was shown, yet its values have to turn up, because the walk goes
    // over the providers known at that moment.
    auto late = std::make_shared<FixedProvider>(std::vector<IScriptedFlowVariablesProvider::Variable>{
        {"$isTeamsGiftingEnabled", std::any(false)}, {"$nothing", std::any()}});
    controller.RegisterVariablesProvider(late);
    const auto variables = uiRoots->shown.front()->Variables().Walk();

    using Platform::Dialogue::Value;
    // The integer 3 arrives as the number 3.0, the vector is left out, and an empty any becomes a
    // null value instead of being dropped. The order follows the registration of the providers and
    // then the order within each list.
    const std::vector<std::pair<std::string, Value>> expected{{"$number", Value(3.0)},
                                                              {"$text", Value(std::string("t"))},
                                                              {"$isTeamsGiftingEnabled", Value(false)},
                                                              {"$nothing", Value(nullptr)}};
    EXPECT_EQ(variables, expected);
    // Leaving out the unsupported vector is silent.
    EXPECT_EQ(Logs().Count(LogType::Warning), 0);
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::ScriptedFlow
