/*
 * Puts a canvas on top of the engine fixture and turns paths and screen points into injected
 * pointer input. Layout has to be current before positions are read, so SetUp and ClickPath both
 * force it.
 */
#include "Support/UiFixture.h"

#include <algorithm>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Input.h"
#include "Platform/Ui/Canvas.h"
#include "Platform/Ui/LayoutRebuilder.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/TapTarget.h"
#include "Platform/Ui/UiFactory.h"
#include "Platform/Ui/UiPath.h"

namespace Platform::Testing {

using Platform::Engine::Input;
using Platform::Engine::Rect;
using Platform::Engine::Vector2;
using Platform::Ui::RectTransform;

void UiFixture::SetUp() {
    EngineFixture::SetUp();
    canvas_ = &Platform::Ui::UiFactory::CreateCanvas("Canvas");
    LayOut();
}

void UiFixture::TearDown() {
    // The pointer is borrowed, so it is cleared before the engine that holds the canvas shuts
    // down.
    canvas_ = nullptr;
    EngineFixture::TearDown();
    Platform::Ui::LayoutRebuilder::Reset();
}

RectTransform& UiFixture::Root() {
    return *canvas_->GetRectTransform();
}

void UiFixture::LayOut() {
    Platform::Ui::Canvas::ForceUpdateCanvases();
}

Rect UiFixture::ScreenRect(const RectTransform& rect) {
    const auto corners = rect.GetWorldCorners();
    float minX = corners[0].x;
    float minY = corners[0].y;
    float maxX = corners[0].x;
    float maxY = corners[0].y;
    // Takes the extremes of the corners, so a rotated rectangle yields its upright bounding box:
    // corners at (0,-1), (1,0), (0,1) and (-1,0) give -1 to 1 on both axes.
    for (const auto& c : corners) {
        minX = std::min(minX, c.x);
        minY = std::min(minY, c.y);
        maxX = std::max(maxX, c.x);
        maxY = std::max(maxY, c.y);
    }
    return Rect::MinMax(minX, minY, maxX, maxY);
}

Vector2 UiFixture::ScreenCenter(const RectTransform& rect) {
    return ScreenRect(rect).Center();
}

bool UiFixture::ClickPath(std::string_view path) {
    LayOut();
    auto* object = Platform::Ui::UiPath::Find(path);
    if (object == nullptr) {
        ADD_FAILURE() << "no object at " << path;
        return false;
    }
    const auto target = Platform::Ui::TapTarget::Find(*object);
    if (!target.point) {
        ADD_FAILURE() << target.problem;
        return false;
    }
    Tap(*target.point);
    return true;
}

void UiFixture::Drag(Vector2 from, Vector2 to, int frames) {
    // At least one step, which also keeps the division below from being by zero.
    frames = std::max(1, frames);
    Input::InjectPointerDown(from);
    RunFrame();
    for (int i = 1; i <= frames; ++i) {
        // The last step lands exactly on the target: from x 0 to 100 in 5 steps gives 20, 40, 60,
        // 80, 100. With the press and release frames that drag takes 7 frames.
        Input::InjectPointerMove(from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames)));
        RunFrame();
    }
    Input::InjectPointerUp(to);
    RunFrame();
}

}  // namespace Platform::Testing
