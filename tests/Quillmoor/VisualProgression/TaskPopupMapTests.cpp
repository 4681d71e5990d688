/*
 * Drives a task screen over its town map frame by frame and checks zooming, focusing on a task's
 * pin, claiming a task during the move, pin labels and drag signals. The fixture builds a task
 * world from two JSON strings, a manager whose completeness answer the test sets, and a screen
 * that records completions instead of running them. Tests open the screen through Settled(), start
 * a focus, zoom or claim, then run a counted number of frames, since the outcome depends on how
 * far the tweens have come. SetUp must come before Screen(), which hands the signal bus made there
 * to the popup.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Platform/Di/BindingBuilder.h"
#include "Platform/Di/Container.h"
#include "Platform/Di/SignalBus.h"
#include "Platform/Di/SignalBusInstaller.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"
#include "Platform/Tween/Tweens.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Text.h"
#include "Quillmoor/Gameplay/Signals/MapDraggingEvent.h"
#include "Quillmoor/Gameplay/Tasks/TaskTestSupport.h"
#include "Quillmoor/Gameplay/Tasks/UI/ITaskCardPresenterFactory.h"
#include "Quillmoor/Items/ItemSettingsAggregate.h"
#include "Quillmoor/TownMap/MapPinPresenter.h"
#include "Quillmoor/TownMap/MapZoomButtonPresenter.h"
#include "Quillmoor/UI/Common/Tweens/Bump.h"
#include "Quillmoor/UI/NotificationHandler.h"
#include "Quillmoor/VisualProgression/TaskCard.h"
#include "Quillmoor/VisualProgression/TaskPopup.h"
#include "Quillmoor/VisualProgression/TaskPopupTemplate.h"
#include "Support/UiFixture.h"

namespace Tarnwick::Quillmoor::VisualProgression {
namespace {

using Gameplay::Tasks::TaskData;
using Gameplay::Tasks::Testing::TaskWorld;
using Platform::Engine::GameObject;
using Platform::Engine::Transform;
using Platform::Engine::Vector3;

// Frames of 16 ms: a map move or zoom of 0.8 s is over after 50.
constexpr int kMapTweenFrames = 52;

// A card of a plain object with its task and a claim button.
class PlainCardFactory final : public Gameplay::Tasks::UI::ITaskCardPresenterFactory {
public:
    // The object names matter: ClaimButton() in the fixture finds the button by the path
    // "Task_<id>/ClaimButton", so for TildaRenovates1 it looks up
    // "Task_TildaRenovates1/ClaimButton". Renaming either object here breaks that lookup.
    Tarnwick::Common::Option<GameObject*> Instantiate(const std::shared_ptr<TaskData>& task,
                                                      Transform& parent) override {
        auto* card = GameObject::Create("Task_" + task->GetId(), &parent);
        card->AddComponent<Platform::Ui::RectTransform>().SetSizeDelta({980, 300});
        auto& taskCard = card->AddComponent<TaskCard>();
        taskCard.Data = task;
        auto* claim = GameObject::Create("ClaimButton", &card->GetTransform());
        claim->AddComponent<Platform::Ui::RectTransform>();
        taskCard.claimButton = &claim->AddComponent<Platform::Ui::Button>();
        return card;
    }
};

// The task manager with the board's answer to "is this task complete" set by the test.
class BoardlessTaskManager final : public Gameplay::Tasks::TaskManager {
public:
    // Answers from the field at the moment of the call, for whichever task is asked about. A test
    // can therefore start a claim with true and switch to false mid-move to change what the next
    // question gets. It starts as false, so a test that expects a completion sets it first.
    bool CheckIfTaskComplete(const TaskPtr& /*task*/, bool /*updateVisual*/) override { return complete; }
    bool complete = false;
};

// The screen with its completion recorded instead of run, and its claim lock reachable.
class MapTaskPopup final : public TaskPopup {
public:
    Platform::Async::Task<> CompleteTargetTask(const TaskPtr& task,
                                               Platform::Async::CancellationToken /*ct*/) override {
        // Recorded before the throw, so a failed attempt still counts as one entry in the list.
        // The id is copied as a string, which keeps the record valid whatever becomes of the task.
        completed.push_back(task->GetId());
        if (failCompletion) {
            // This is a plain function and not a coroutine, so the exception leaves the call
            // itself and doesn't arrive inside the returned task. The message holds no task id.
            throw std::runtime_error("the board went away");
        }
        return Platform::Async::Task<>::CompletedTask();
    }
    // Puts the screen in the state of a claim under way without starting a move, which lets a test
    // tell a refusal caused by the claim lock from one caused by a running tween.
    void HoldClaim() { completingTask = true; }

    std::vector<std::string> completed;
    bool failCompletion = false;
};

// Task ids are the type followed by the level, as in TildaRenovates3. The chains differ on
// purpose: one with three levels, one with a single level, one marked Sequential whose pin shows
// the infinity sign, and one without a pin, for which a focus falls back to the middle.
constexpr const char* kChains = R"([{"Type": "TildaRenovates", "Level": 1, "characterName": "Tilda"},
                                    {"Type": "TildaRenovates", "Level": 2, "characterName": "Tilda"},
                                    {"Type": "TildaRenovates", "Level": 3, "characterName": "Tilda"},
                                    {"Type": "BramBakes", "Level": 1, "characterName": "Bram"},
                                    {"Type": "OddJobs", "Level": 1, "TaskBehaviour": "Sequential"},
                                    {"Type": "Unmapped", "Level": 1}])";
// Three level 1 tasks run in accepted chains. OddJobs1 is left out, so Running("OddJobs") gives
// null and the pin test fetches that task by its identifier instead.
constexpr const char* kRunning = R"({"Tasks": [{"TaskID": "TildaRenovates1", "IsActive": true},
                                              {"TaskID": "BramBakes1", "IsActive": true},
                                              {"TaskID": "Unmapped1", "IsActive": true}],
                                    "TaskChains": [{"TaskChainID": "TildaRenovates", "IsAccepted": true},
                                                   {"TaskChainID": "BramBakes", "IsAccepted": true},
                                                   {"TaskChainID": "Unmapped", "IsAccepted": true}]})";

// The task screen with its town map as the scene builds it, over a task manager whose board answer the
// test sets; opened and settled (zoomed out on the middle) by Settled().
class TaskPopupMapTest : public Platform::Testing::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        container_ = Platform::Di::Container::Create();
        container_->Install<Platform::Di::SignalBusInstaller>();
        // The signal is declared before the subscription below. The handler writes to a member of
        // this fixture; drags is declared ahead of drags_, so it is destroyed after the
        // subscription.
        container_->DeclareSignal<Gameplay::Signals::MapDraggingEvent>();
        bus_ = container_->Resolve<Platform::Di::SignalBus>();
        drags_ = bus_->Subscribe<Gameplay::Signals::MapDraggingEvent>(
            [this](const Gameplay::Signals::MapDraggingEvent& event) { drags.push_back(event.Starting); });
    }
    void TearDown() override {
        // The manager's object was created without a parent, so the fixture destroys it by hand.
        // This happens while world_, whose services the manager was set up with, still exists;
        // world_ goes only with the fixture itself.
        for (auto* object : owned_) {
            Platform::Engine::Object::DestroyImmediate(object);
        }
        UiFixture::TearDown();
    }

    // Builds the screen but leaves it inactive, so a test can still change something before it
    // opens. The order counts: the world supplies the services for the manager and the popup, and
    // the template fills in the popup's parts before Setup runs.
    MapTaskPopup& Screen(const std::string& taskSave = kRunning) {
        world_ = std::make_unique<TaskWorld>(kChains, taskSave);
        auto* managerObject = GameObject::Create("TaskManager");
        owned_.push_back(managerObject);
        manager = &managerObject->AddComponent<BoardlessTaskManager>();
        auto& w = *world_;
        manager->Setup(w.saves, w.discovery, w.coins, w.controller, w.daily, w.dailyController,
                       std::make_shared<Items::ItemSettingsAggregate>(w.items), w.level, w.bus, nullptr,
                       w.assets, w.settings, w.shipments, w.shipmentController, nullptr, nullptr, w.analytics,
                       nullptr);
        auto* object = GameObject::Create("MetaView", &Root());
        object->AddComponent<Platform::Ui::RectTransform>().Stretch();
        auto& notifications = object->AddComponent<UI::NotificationHandler>();
        popup_ = &object->AddComponent<MapTaskPopup>();
        TaskPopupTemplate::Build(*popup_, notifications);
        // Switched off until Setup has handed over the dependencies; Settled() switches it on
        // again, so the opening runs on a fully wired screen.
        object->SetActive(false);
        auto container = Platform::Di::Container::Create();
        container->Bind<Gameplay::Tasks::ITaskManager>().FromInstance(w.controller);
        popup_->Setup(*container, bus_, w.controller, nullptr, nullptr, nullptr, w.settings, nullptr, nullptr,
                      nullptr, std::make_shared<PlainCardFactory>(), nullptr, nullptr, nullptr, nullptr,
                      nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
        return *popup_;
    }
    MapTaskPopup& Settled(const std::string& taskSave = kRunning) {
        auto& screen = Screen(taskSave);
        // Activation starts the opening move. The wait is 52 + 15 = 67 frames, about 1.07 s, so
        // that tests begin with no map tween or button animation left over that would make the
        // screen refuse a focus or ignore a tap.
        screen.GetGameObject().SetActive(true);
        LayOut();
        // The move, then the zoom button growing back.
        RunFrames(kMapTweenFrames + 15);
        return screen;
    }

    [[nodiscard]] Transform& Map() const { return *popup_->map.Get(); }
    // The result of Find is dereferenced directly, so the chain must have a pin on the map. The
    // lookup goes by name among the map's children, where the pin is named after its chain.
    [[nodiscard]] Transform& Pin(const std::string& chain) const { return *Map().Find(chain); }
    [[nodiscard]] float MapScale() const { return Map().LocalScale().x; }
    // Goes through the active normal tasks and returns the first of the chain, or null if none is
    // running.
    [[nodiscard]] std::shared_ptr<TaskData> Running(const std::string& chain) const {
        for (const auto& task : manager->GetActiveNormalTasks()) {
            if (task->Type() == chain) {
                return task;
            }
        }
        return nullptr;
    }
    [[nodiscard]] GameObject& ClaimButton(const std::string& taskId) const {
        return popup_->content->Find("Task_" + taskId + "/ClaimButton")->GetGameObject();
    }
    [[nodiscard]] TownMap::MapZoomButtonPresenter& Zoom() const { return *popup_->MapZoomButton.Get(); }

    BoardlessTaskManager* manager = nullptr;
    std::vector<bool> drags;

private:
    std::shared_ptr<Platform::Di::Container> container_;
    std::shared_ptr<Platform::Di::SignalBus> bus_;
    Platform::Subscription drags_;
    std::unique_ptr<TaskWorld> world_;
    MapTaskPopup* popup_ = nullptr;
    std::vector<GameObject*> owned_;
};

// Compares x and y separately and leaves z out, so the tolerance is per axis and not a distance:
// with 0.01, a point may be off by nearly 0.01 on both axes at once and still pass.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 0.01F) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

TEST_F(TaskPopupMapTest, OpeningSettlesZoomedOutOnTheMiddleOfTheTown) {
    auto& screen = Settled();
    EXPECT_EQ(screen.mapZoomLevel, 1);
    EXPECT_FLOAT_EQ(MapScale(), screen.minMapScale);
    EXPECT_EQ(Zoom().ButtonText(), "+");
    // World positions are compared, because the centre marker and the map's parent sit in
    // different local spaces and the map is scaled at this point.
    ExpectNear(Map().Find("Center")->Position(), Map().Parent()->Position());
}

TEST_F(TaskPopupMapTest, TheZoomButtonZoomsInAndOutAndIgnoresTapsWhileTheMapZooms) {
    auto& screen = Settled();
    screen.HandleMapZoomButtonClicked();
    RunFrames(3);
    // The second tap comes 3 frames, 48 ms, into the zoom. Had it been obeyed, the level would not
    // be 0 at the end of the first tween.
    screen.HandleMapZoomButtonClicked();
    // 3 + 11 = 14 frames after the first tap the button has shrunk away and is locked, while the
    // map is still zooming.
    RunFrames(11);
    EXPECT_FLOAT_EQ(Zoom().GetTransform().LocalScale().x, 0.0F);
    EXPECT_FALSE(Zoom().button->IsInteractable());
    // 14 + 38 makes the full 52 frames of the map tween. The button needs the 14 frames after that
    // to grow back with its new sign, so its text and scale are checked later than the map's.
    RunFrames(kMapTweenFrames - 14);
    EXPECT_EQ(screen.mapZoomLevel, 0);
    EXPECT_FLOAT_EQ(MapScale(), screen.minMapScale + screen.extraMapScale);
    RunFrames(14);
    EXPECT_EQ(Zoom().ButtonText(), "-");
    EXPECT_FLOAT_EQ(Zoom().GetTransform().LocalScale().x, 1.0F);
    EXPECT_TRUE(Zoom().button->IsInteractable());

    screen.HandleMapZoomButtonClicked();
    RunFrames(kMapTweenFrames + 14);
    EXPECT_EQ(screen.mapZoomLevel, 1);
    EXPECT_FLOAT_EQ(MapScale(), screen.minMapScale);
    EXPECT_EQ(Zoom().ButtonText(), "+");
}

TEST_F(TaskPopupMapTest, ZoomingKeepsTheMiddleOfTheViewInPlace) {
    auto& screen = Settled();
    // Focusing also zooms in, so the tap below zooms out. Starting away from the town's centre
    // matters: there, scaling about a fixed point of the map would visibly shift what lies under
    // the middle of the view.
    screen.FocusMap(Running("BramBakes"), false, nullptr);
    RunFrames(kMapTweenFrames);
    // Measured on a child: the map's own space moves with its pivot.
    auto& center = *Map().Find("Center");
    const auto middle = Map().Parent()->Position();
    // Remembers which point of the town lies under the middle of the view, in the marker's own
    // space. Transforming it back after the zoom tells where that same spot has gone.
    const auto underMiddle = center.InverseTransformPoint(middle);

    screen.HandleMapZoomButtonClicked();
    RunFrames(kMapTweenFrames);

    EXPECT_EQ(screen.mapZoomLevel, 1);
    // The tolerance is five times the default one, as the point has passed through a scale and a
    // move on its way back to world space.
    ExpectNear(center.TransformPoint(underMiddle), middle, 0.05F);
}

struct PivotCase {
    const char* name;
    Platform::Engine::Vector2 pivot;
};

class SetPivotTest : public TaskPopupMapTest, public ::testing::WithParamInterface<PivotCase> {};

TEST_P(SetPivotTest, EveryChildOfAScaledMapKeepsItsScreenPoint) {
    Settled();
    // A scale other than 1 and an offset position make the test strict: a pivot change moves the
    // map by a share of its size times its scale, so a correction that left out the scale would
    // pass at 1 and fail at 0.7.
    Map().SetLocalScale(Vector3(0.7F, 0.7F, 0.7F));
    Map().SetLocalPosition(Vector3(120, -45, 0));
    LayOut();
    std::vector<Vector3> before;
    for (int index = 0; index < Map().ChildCount(); ++index) {
        before.push_back(Map().GetChild(index)->Position());
    }

    // The cast is unchecked and relies on the map's transform being a RectTransform.
    TaskPopup::SetPivot(static_cast<Platform::Ui::RectTransform*>(&Map()), GetParam().pivot);
    LayOut();

    for (int index = 0; index < Map().ChildCount(); ++index) {
        SCOPED_TRACE(Map().GetChild(index)->GetGameObject().Name());
        ExpectNear(Map().GetChild(index)->Position(), before[static_cast<std::size_t>(index)]);
    }
}

// The cases include pivots outside the 0 to 1 range, which are valid and put the pivot beyond the
// map's edge. The names become part of the test names, so they must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Pivots, SetPivotTest,
                         ::testing::Values(PivotCase{"LowerLeft", {0, 0}}, PivotCase{"UpperRight", {1, 1}},
                                           PivotCase{"OffCentre", {0.2F, 0.85F}},
                                           PivotCase{"OutsideTheMap", {-0.5F, 1.5F}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TaskPopupMapTest, FocusOnATaskMovesItsPinJustBelowTheMiddle) {
    auto& screen = Settled();
    screen.FocusMap(Running("TildaRenovates"), false, nullptr);
    // Moving the map by the negated pin position brings the pin to the parent's origin, and the
    // offset lowers it further. At map scale 1, a pin at (100, 50) needs the map at (-100, -50 -
    // offset) and ends at (0, -offset).
    const auto end = -Pin("TildaRenovates").LocalPosition() - Vector3(0, TaskPopup::TaskFocusOffset, 0);
    ExpectNear(screen.MapEndPos(), end);
    RunFrames(kMapTweenFrames);

    ExpectNear(Map().LocalPosition(), end);
    EXPECT_EQ(screen.TargetOnMap(), &Pin("TildaRenovates"));
    EXPECT_EQ(screen.mapZoomLevel, 0);
}

TEST_F(TaskPopupMapTest, FocusOnTheCurrentTargetAgainArrivesAtOnce) {
    auto& screen = Settled();
    screen.FocusMap(Running("TildaRenovates"), false, nullptr);
    RunFrames(kMapTweenFrames);
    // Pushes the map away as a drag would. The target is unchanged, so the next focus must snap
    // back; no frames run before the check, and a tween would still be (200, 100) off.
    Map().SetLocalPosition(Map().LocalPosition() + Vector3(200, 100, 0));

    screen.FocusMap(Running("TildaRenovates"), false, nullptr);

    ExpectNear(Map().LocalPosition(), screen.MapEndPos());
    EXPECT_FALSE(Platform::Tween::Tweens::IsTweening(&Map()));
}

TEST_F(TaskPopupMapTest, AChainWithNothingOnTheMapFocusesTheMiddle) {
    auto& screen = Settled();
    screen.FocusMap(Running("Unmapped"), false, nullptr);
    EXPECT_EQ(screen.TargetOnMap(), Map().Find("Center"));
}

TEST_F(TaskPopupMapTest, AClaimWhileZoomedOutZoomsInAndMovesTogether) {
    auto& screen = Settled();
    manager->complete = true;
    const auto start = Map().LocalPosition();
    screen.FocusMap(Running("TildaRenovates"), true, &ClaimButton("TildaRenovates1"));
    const auto end = screen.MapEndPos();
    // 26 frames are 416 ms, about half of the 0.8 s tween. Scale and position must both lie
    // strictly between start and end here, which shows that they run side by side and not one
    // after the other.
    RunFrames(kMapTweenFrames / 2);

    EXPECT_GT(MapScale(), screen.minMapScale);
    EXPECT_LT(MapScale(), screen.minMapScale + screen.extraMapScale);
    const float moved = (Map().LocalPosition() - start).Magnitude();
    EXPECT_GT(moved, 0.0F);
    EXPECT_LT(moved, (end - start).Magnitude());
    RunFrames(kMapTweenFrames / 2);
    EXPECT_FLOAT_EQ(MapScale(), screen.minMapScale + screen.extraMapScale);
    ExpectNear(Map().LocalPosition(), end);
    EXPECT_FALSE(ClaimButton("TildaRenovates1").ActiveSelf());
    // The move is over but the claim is not: the lock stays on, and the button hidden, until the
    // completion that follows the pause.
    EXPECT_TRUE(screen.CompletingTask());
}

TEST_F(TaskPopupMapTest, AClaimOffTheMapViewCompletesAtOnceAndLeavesTheMap) {
    auto& screen = Settled();
    manager->complete = true;
    screen.ToggleMap(false);
    const auto start = Map().LocalPosition();

    screen.FocusMap(Running("TildaRenovates"), true, &ClaimButton("TildaRenovates1"));

    // No frames have run since the claim, so the completion must have started inside FocusMap
    // itself, without a move or a pause.
    EXPECT_EQ(screen.completed, (std::vector<std::string>{"TildaRenovates1"}));
    ExpectNear(Map().LocalPosition(), start);
    EXPECT_FALSE(Platform::Tween::Tweens::IsTweening(&Map()));
    EXPECT_TRUE(ClaimButton("TildaRenovates1").ActiveSelf());
}

TEST_F(TaskPopupMapTest, AFocusDuringAMapTweenOrAClaimIsRefused) {
    auto& screen = Settled();
    screen.FocusMap(Running("TildaRenovates"), false, nullptr);
    // 80 ms into the move, so the map is still tweening when the second focus arrives.
    RunFrames(5);
    screen.FocusMap(Running("BramBakes"), false, nullptr);
    EXPECT_EQ(screen.TargetOnMap(), &Pin("TildaRenovates"));
    RunFrames(kMapTweenFrames);

    // The first move has finished by now, so only the claim lock can be the reason for this
    // refusal.
    screen.HoldClaim();
    screen.FocusMap(Running("BramBakes"), false, nullptr);
    EXPECT_EQ(screen.TargetOnMap(), &Pin("TildaRenovates"));
    EXPECT_FALSE(Platform::Tween::Tweens::IsTweening(&Map()));
}

TEST_F(TaskPopupMapTest, AClaimStillCompleteShrinksItsCardAndCompletesAfterThePause) {
    auto& screen = Settled();
    manager->complete = true;
    auto& card = *screen.FindTaskCard(*Running("TildaRenovates")).GetOrElse(nullptr);
    screen.FocusMap(Running("TildaRenovates"), true, &ClaimButton("TildaRenovates1"));
    RunFrames(kMapTweenFrames);
    EXPECT_NE(card.GetComponent<Bump>(), nullptr);
    EXPECT_TRUE(screen.completed.empty());
    EXPECT_FALSE(screen.autoComplete);

    // At 30 frames, 480 ms, the card is shrinking but nothing is completed; 10 frames later it is.
    // The pause may thus be retuned only within that window, or these counts must change too.
    RunFrames(30);
    EXPECT_TRUE(screen.completed.empty());
    EXPECT_LT(card.GetTransform().LocalScale().x, 1.0F);
    RunFrames(10);
    EXPECT_EQ(screen.completed, (std::vector<std::string>{"TildaRenovates1"}));
}

TEST_F(TaskPopupMapTest, AClaimNoLongerCompleteAtTheMoveEndFreesTheScreen) {
    auto& screen = Settled();
    manager->complete = true;
    screen.FocusMap(Running("TildaRenovates"), true, &ClaimButton("TildaRenovates1"));
    RunFrames(10);
    // Withdrawn during the move, after the claim was accepted. The screen has to ask the manager
    // again on arrival; relying on the earlier answer would complete a task whose items are gone.
    manager->complete = false;
    // 92 frames match the 52 + 30 + 10 in which a claim that holds completes, so an empty list
    // means that no completion is coming and not that it is late.
    RunFrames(kMapTweenFrames + 40);

    EXPECT_TRUE(screen.completed.empty());
    EXPECT_FALSE(screen.CompletingTask());
    EXPECT_FALSE(screen.autoComplete);
    EXPECT_TRUE(ClaimButton("TildaRenovates1").ActiveSelf());
    // A focus on another pin is the real proof that the lock is off, since a held claim would
    // refuse it.
    screen.FocusMap(Running("BramBakes"), false, nullptr);
    EXPECT_EQ(screen.TargetOnMap(), &Pin("BramBakes"));
}

TEST_F(TaskPopupMapTest, AClaimWhoseMoveIsKilledFreesTheScreen) {
    auto& screen = Settled();
    manager->complete = true;
    screen.FocusMap(Running("TildaRenovates"), true, &ClaimButton("TildaRenovates1"));
    RunFrames(10);
    // Killing the tween keeps the move from reaching its end, so the release of the lock and the
    // return of the button can't depend on arrival alone.
    Platform::Tween::Tweens::Kill(&Map());
    RunFrames(kMapTweenFrames);

    EXPECT_TRUE(screen.completed.empty());
    EXPECT_FALSE(screen.CompletingTask());
    EXPECT_TRUE(ClaimButton("TildaRenovates1").ActiveSelf());
}

TEST_F(TaskPopupMapTest, AClaimWhoseCompletionFailsFreesTheScreen) {
    auto& screen = Settled();
    manager->complete = true;
    screen.failCompletion = true;
    screen.FocusMap(Running("TildaRenovates"), true, &ClaimButton("TildaRenovates1"));
    RunFrames(kMapTweenFrames + 40);

    EXPECT_EQ(screen.completed.size(), 1U);
    EXPECT_FALSE(screen.CompletingTask());
    EXPECT_TRUE(ClaimButton("TildaRenovates1").ActiveSelf());
    // The thrown message doesn't name the task, so the id in the log has to come from the code
    // that handles the failure.
    EXPECT_EQ(Logs().Count(Platform::Engine::LogType::Exception, "TildaRenovates1"), 1);
}

TEST_F(TaskPopupMapTest, AMapWithoutItsMiddleStaysPutWarnsOnceAndKeepsTheScreenFree) {
    auto& screen = Settled();
    // Destroyed at once, so that the lookups below no longer find the marker. Both requests need
    // it: one has no task, and the other's chain has no pin.
    Platform::Engine::Object::DestroyImmediate(&Map().Find("Center")->GetGameObject());
    const auto start = Map().LocalPosition();
    // Clears what opening the screen may have logged, so the count below covers just the two focus
    // requests.
    Logs().Clear();

    screen.FocusMap(nullptr, false, nullptr);
    screen.FocusMap(Running("Unmapped"), true, &ClaimButton("Unmapped1"));

    ExpectNear(Map().LocalPosition(), start);
    EXPECT_FALSE(Platform::Tween::Tweens::IsTweening(&Map()));
    EXPECT_EQ(Logs().Count(Platform::Engine::LogType::Warning, "\"Map\""), 2);
    EXPECT_FALSE(screen.CompletingTask());
    EXPECT_TRUE(ClaimButton("Unmapped1").ActiveSelf());
}

TEST_F(TaskPopupMapTest, PinsShowTheLevelOrTheInfinitySignAndHideWithoutARunningTask) {
    auto& screen = Settled();
    const auto tilda3 = manager->GetTaskByIdentifier("TildaRenovates3");
    const auto odd = manager->GetTaskByIdentifier("OddJobs1");
    // Shares its name with the template's pin but has only a text child, and is added after it.
    // The lamp below has no children at all and must be left alone, not hidden like a pin without
    // a task.
    auto* loose = GameObject::Create("TildaRenovates", &Map());
    loose->AddComponent<Platform::Ui::RectTransform>();
    auto* looseText = GameObject::Create("Label", &loose->GetTransform());
    looseText->AddComponent<Platform::Ui::RectTransform>();
    auto& label = looseText->AddComponent<Platform::Ui::Text>();
    auto* childless = GameObject::Create("Lamp", &Map());
    childless->AddComponent<Platform::Ui::RectTransform>();

    // Tilda's level 3 is passed although the save runs level 1, so the "3" must come from this
    // list. BramBakes runs in the save but is missing here, which is why its pin hides.
    screen.UpdateMapTickers({tilda3, odd});

    auto* tilda = Pin("TildaRenovates").GetGameObject().GetComponent<TownMap::MapPinPresenter>();
    EXPECT_EQ(tilda->Text(), "3");
    EXPECT_EQ(tilda->PinMode(), TownMap::MapPinMode::Number);
    EXPECT_EQ(Pin("OddJobs").GetGameObject().GetComponent<TownMap::MapPinPresenter>()->PinMode(),
              TownMap::MapPinMode::Infinite);
    EXPECT_FALSE(Pin("BramBakes").GetGameObject().ActiveSelf());
    // A pin without a portrait or a presenter still shows the level on its text.
    EXPECT_EQ(label.GetText(), "3");
    EXPECT_TRUE(loose->ActiveSelf());
    EXPECT_TRUE(childless->ActiveSelf());
}

TEST_F(TaskPopupMapTest, DraggingTheMapTellsWhenTheDragStartsAndEnds) {
    Settled();
    const auto middle = ScreenCenter(*static_cast<Platform::Ui::RectTransform*>(Map().Parent()));
    // The drag takes 8 steps, yet exactly two signals are expected: true at the start and false at
    // the end, with none for the steps between.
    Drag(middle, middle + Platform::Engine::Vector2(150, -80), 8);
    EXPECT_EQ(drags, (std::vector<bool>{true, false}));
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::VisualProgression
