/*
 * Checks how map pins, task pictures and the zoom button change the objects they sit on. The tests
 * build small object trees under the UI fixture's root, wire presenter fields by hand, call a
 * presenter method and read back active flags, text, scale or interactability. The zoom animations
 * advance only as RunFrames steps the fixture, so the frame counts in those tests decide which
 * moment of the animation is looked at.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Forget.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Text.h"
#include "Quillmoor/Gameplay/Tasks/TaskTestSupport.h"
#include "Quillmoor/TownMap/MapPinPresenter.h"
#include "Quillmoor/TownMap/MapProgressionPresenter.h"
#include "Quillmoor/TownMap/MapZoomButtonPresenter.h"
#include "Support/UiFixture.h"

namespace Tarnwick::Quillmoor::TownMap {
namespace {

using Platform::Engine::GameObject;

class MapPresentersTest : public Platform::Testing::UiFixture {
protected:
    GameObject& Child(GameObject& parent, const std::string& name) {
        auto* child = GameObject::Create(name, &parent.GetTransform());
        child->AddComponent<Platform::Ui::RectTransform>();
        return *child;
    }
    // Objects are parented to the fixture's root with a 150 by 150 rect, whereas Child leaves the
    // rect at its default size.
    GameObject& Object(const std::string& name) {
        auto* object = GameObject::Create(name, &Root());
        object->AddComponent<Platform::Ui::RectTransform>().SetSizeDelta({150, 150});
        return *object;
    }
};

TEST_F(MapPresentersTest, APinShowsExactlyTheRootOfItsMode) {
    auto& object = Object("TildaRenovates");
    auto& pin = object.AddComponent<MapPinPresenter>();
    auto& number = Child(object, "Number");
    auto& infinite = Child(object, "Infinite");
    pin.NumberTextRootObject = &number;
    pin.InfiniteIconRootObject = &infinite;
    pin.NumberText = &Child(number, "Text").AddComponent<Platform::Ui::Text>();

    pin.SetPinMode(MapPinMode::Infinite);
    EXPECT_FALSE(number.ActiveSelf());
    EXPECT_TRUE(infinite.ActiveSelf());
    // Switching back from Infinite checks both directions: the root shown before must go off as
    // well as the new one coming on.
    pin.SetPinMode(MapPinMode::Number);
    pin.SetText("3");
    EXPECT_TRUE(number.ActiveSelf());
    EXPECT_FALSE(infinite.ActiveSelf());
    EXPECT_EQ(pin.Text(), "3");
}

TEST_F(MapPresentersTest, AMapPictureShowsOnceItsTaskIsCompleteAndRefreshesWhenEnabled) {
    // The profile records one completion of A1 and none of A2, so A1 stands for a complete task
    // and A2 for an incomplete one.
    Gameplay::Tasks::Testing::TaskWorld world(R"([{"Type": "A", "Level": 1}, {"Type": "A", "Level": 2}])",
                                              R"({"Tasks": [{"TaskID": "A1", "CompletionTimes": 1}]})");
    auto& object = Object("Fountain");
    // The object is off while the presenter gets its graphic, task id and controller, so the first
    // enable below already finds them set.
    object.SetActive(false);
    auto& image = object.AddComponent<Platform::Ui::Image>();
    auto& picture = object.AddComponent<MapProgressionPresenter>();
    picture.Graphic = &image;
    picture.TaskId = "A2";
    picture.Setup(world.controller);

    object.SetActive(true);
    EXPECT_FALSE(image.Enabled());
    picture.TaskId = "A1";
    // The task id is a plain field, so the test turns the object off and on to make the picture
    // read the new id.
    object.SetActive(false);
    object.SetActive(true);
    EXPECT_TRUE(image.Enabled());
}

struct ZoomStateCase {
    bool zoomedIn;
    std::string_view text;
};

// Inherits the object helpers and adds the parameter, so the test body runs once for each
// ZoomStateCase with a fresh fixture.
class ZoomButtonStateTest : public MapPresentersTest, public ::testing::WithParamInterface<ZoomStateCase> {};

TEST_P(ZoomButtonStateTest, ZoomedInOffersToZoomOut) {
    auto& object = Object("ZoomButton");
    auto& zoom = object.AddComponent<MapZoomButtonPresenter>();
    zoom.buttonText = &Child(object, "Text").AddComponent<Platform::Ui::Text>();
    zoom.SetButtonState(GetParam().zoomedIn);
    EXPECT_EQ(zoom.ButtonText(), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(States, ZoomButtonStateTest,
                         ::testing::Values(ZoomStateCase{true, "-"}, ZoomStateCase{false, "+"}));

TEST_F(MapPresentersTest, TheZoomButtonStopsTakingTapsAtOnceAndTakesThemAgainOnlyWhenGrown) {
    auto& object = Object("ZoomButton");
    auto& button = object.AddComponent<Platform::Ui::Button>();
    auto& zoom = object.AddComponent<MapZoomButtonPresenter>();
    zoom.button = &button;

    // Hide is started without waiting for its task. The next check runs before any frame has
    // passed, so the button must already be off when Hide returns control.
    Platform::Async::Forget(zoom.Hide(Platform::Async::CancellationToken::None()));
    EXPECT_FALSE(button.IsInteractable());
    RunFrames(14);
    EXPECT_FLOAT_EQ(object.GetTransform().LocalScale().x, 0.0F);

    Platform::Async::Forget(zoom.Show(Platform::Async::CancellationToken::None()));
    // Six frames land inside the growth: the scale has left 0 but the button still refuses taps.
    // Ten more, 16 in all, must reach full scale and turn it on.
    RunFrames(6);
    EXPECT_GT(object.GetTransform().LocalScale().x, 0.0F);
    EXPECT_FALSE(button.IsInteractable());
    RunFrames(10);
    EXPECT_FLOAT_EQ(object.GetTransform().LocalScale().x, 1.0F);
    EXPECT_TRUE(button.IsInteractable());
}

TEST_F(MapPresentersTest, CancellingTheHideStopsTheShrink) {
    auto& object = Object("ZoomButton");
    auto& button = object.AddComponent<Platform::Ui::Button>();
    auto& zoom = object.AddComponent<MapZoomButtonPresenter>();
    zoom.button = &button;
    Platform::Async::CancellationTokenSource source;

    Platform::Async::Forget(zoom.Hide(source.Token()));
    RunFrames(5);
    source.Cancel();
    // Read right after the cancel and required to be above 0, so the unchanged scale 20 frames
    // later can't merely come from a shrink that had already finished.
    const float reached = object.GetTransform().LocalScale().x;
    RunFrames(20);

    EXPECT_GT(reached, 0.0F);
    EXPECT_FLOAT_EQ(object.GetTransform().LocalScale().x, reached);
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::TownMap
