/*
 * Checks the conversions between world, screen, viewport and rectangle-local points on a 1080 x
 * 1920 screen, with an orthographic camera and without one. The expected numbers are worked out by
 * hand from the camera's position and size, or from the rectangle's scale and rotation. The tests
 * that place a rectangle lay it out before they convert points or tap.
 */
#include <gtest/gtest.h>

#include "Platform/Engine/GameObject.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Camera.h"
#include "Platform/Ui/Canvas.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/RectTransformUtility.h"
#include "Platform/Ui/TapTarget.h"
#include "Platform/Ui/UiFactory.h"
#include "Support/UiFixture.h"

namespace Platform::Ui {
namespace {

using Engine::Vector2;
using Engine::Vector3;

class CameraTest : public Testing::UiFixture {
protected:
    // Builds an orthographic camera whose size is half the height of its view in world units. The
    // tag marks it as the one Camera::Main() returns.
    Camera& MainCamera(Vector3 position, float size) {
        auto* object = Engine::GameObject::Create("Main Camera");
        object->SetTag("MainCamera");
        object->GetTransform().SetPosition(position);
        auto& camera = object->AddComponent<Camera>();
        camera.SetOrthographicSize(size);
        return camera;
    }
};

TEST_F(CameraTest, WorldScreenAndViewportPointsRoundTrip) {
    auto& camera = MainCamera(Vector3(10, 20, -10), 8);  // 16 units high, 9 wide on a 1080 x 1920 screen
    EXPECT_EQ(Camera::Main(), &camera);
    EXPECT_EQ(camera.WorldToScreenPoint(Vector3(10, 20, 0)).XY(), Vector2(540, 960));
    // The view reaches 4.5 units to each side of the camera and 8 up and down, so this point is
    // its top right corner.
    EXPECT_EQ(camera.WorldToViewportPoint(Vector3(10 + 4.5F, 20 + 8, 0)).XY(), Vector2(1, 1));
    // The z of a screen point is its distance from the camera: 10 in front of z -10 lands on world
    // z 0.
    const Vector3 world = camera.ScreenToWorldPoint(Vector3(0, 0, 10));
    EXPECT_FLOAT_EQ(world.x, 10 - 4.5F);
    EXPECT_FLOAT_EQ(world.y, 20 - 8);
    EXPECT_FLOAT_EQ(world.z, 0);
    const Vector3 back = camera.ViewportToWorldPoint(camera.WorldToViewportPoint(Vector3(3, 4, 0)));
    EXPECT_NEAR(back.x, 3, 1e-4);
    EXPECT_NEAR(back.y, 4, 1e-4);
}

TEST_F(CameraTest, CameraCanvasCoversTheViewAndTakesTaps) {
    auto& camera = MainCamera(Vector3(100, -50, -10), 5);
    auto& canvas = UiFactory::CreateCanvas("WorldUi");
    canvas.SetRenderMode(RenderMode::ScreenSpaceCamera);
    canvas.SetWorldCamera(&camera);
    canvas.SetSortingOrder(5);
    int clicks = 0;
    auto& button = UiFactory::CreateButton(*canvas.GetRectTransform(), "Go", "Go", Vector2(200, 100));
    button.GetRectTransform()->SetAnchoredPosition(Vector2(300, 600));
    button.OnClick().AddListener([&] { ++clicks; });
    LayOut();
    // The button's centre is 300, 600 canvas units off the screen centre: the same in screen pixels.
    const auto target = TapTarget::Find(button.GetGameObject());
    ASSERT_TRUE(target.point) << target.problem;
    EXPECT_NEAR(target.point->x, 840, 0.01);
    EXPECT_NEAR(target.point->y, 1560, 0.01);
    Tap(*target.point);
    EXPECT_EQ(clicks, 1);
    Vector2 local;
    // 890 is 50 pixels right of the button's centre at 840. The canvas is shown through this
    // camera, so the conversion needs it too.
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(*button.GetRectTransform(),
                                                                         Vector2(890, 1560), &camera, local));
    EXPECT_NEAR(local.x, 50, 0.01);
    EXPECT_NEAR(local.y, 0, 0.01);
}

TEST_F(CameraTest, ScreenPointToLocalPointFollowsScaleAndRotation) {
    auto& rect = UiFactory::CreateRect(Root(), "Dial", Vector2(200, 200));
    rect.SetLocalScale(Vector3(2, 2, 1));
    rect.SetLocalRotationZ(90);
    LayOut();
    Vector2 local;
    // 100 pixels right of the centre is, in the rotated and doubled rectangle, 50 units down.
    ASSERT_TRUE(
        RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, Vector2(640, 960), nullptr, local));
    EXPECT_NEAR(local.x, 0, 1e-3);
    EXPECT_NEAR(local.y, -50, 1e-3);
    // Doubled, the 200 unit side covers 400 pixels, 200 to each side of the centre at 540: 190 is
    // inside, 210 is outside.
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(rect, Vector2(540 + 190, 960), nullptr));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(rect, Vector2(540 + 210, 960), nullptr));
}

}  // namespace
}  // namespace Platform::Ui
