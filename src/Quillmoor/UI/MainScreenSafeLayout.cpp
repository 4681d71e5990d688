/*
 * Stacks the info bar and the board downwards from the header and centres the gift holder on the
 * navigation bar, all in canvas units. One running height carries the result of each step to the
 * next, so the info bar has to be placed before the board. Each moved rectangle is claimed as
 * driven by this layout.
 */
#include "Quillmoor/UI/MainScreenSafeLayout.h"

#include <algorithm>

#include "Platform/Engine/Rect.h"
#include "Platform/Engine/Screen.h"
#include "Platform/Engine/Vector2.h"
#include "Platform/Engine/Vector3.h"
#include "Platform/Ui/RectTransform.h"
#include "Quillmoor/UI/Common/SafeArea/CanvasScale.h"

namespace Tarnwick::Quillmoor::UI {

namespace {

using Platform::Engine::Vector2;
using Platform::Ui::DrivenTransformProperties;

// Below this the board's cells would be too small to touch; the bars may overlap it then.
constexpr float SmallestBoardScale = 0.6F;

}  // namespace

void MainScreenSafeLayout::UpdateRect() {
    // Leaves before the claims are cleared, so the last layout stands while no usable scale is
    // known.
    const auto scale = SafeArea::CanvasScaleFactor(GetGameObject());
    if (!scale || *scale <= 0) {
        return;
    }
    const float s = *scale;
    const Platform::Engine::Rect safe = Platform::Engine::Screen::SafeArea();
    const float canvasHeight = static_cast<float>(Platform::Engine::Screen::Height()) / s;
    // Pixels become canvas units: a 2400 pixel screen at scale 2 is 1200 high, and a safe area
    // from 60 to 2300 gives a notch of 50 and a home bar of 30.
    const float notch = std::max(0.0F, canvasHeight - safe.YMax() / s);
    const float homeBar = std::max(0.0F, safe.y / s);
    Claims().Clear();

    // Heights count from the bottom. With a header of 100 and a gap of 10 the info bar's top is
    // 1200 - 50 - 100 - 10 = 1040; if the bar is 120 high, the board's top is 910.
    float underInfoBar = canvasHeight - notch - HeaderHeight - Gap;
    if (auto* info = InfoBar.Get()) {
        const float height = info->GetRect().height;
        // The scene anchors it by its lower left corner.
        info->SetAnchors(Vector2(0, 0), Vector2(0, 0));
        info->SetPivot(Vector2(0, 0));
        info->SetAnchoredPosition(Vector2(info->AnchoredPosition().x, underInfoBar - height));
        Claims().Add(this, info,
                     DrivenTransformProperties::AnchoredPosition | DrivenTransformProperties::Anchors |
                         DrivenTransformProperties::Pivot);
        underInfoBar -= height + Gap;
    }
    if (auto* board = Board.Get()) {
        const Platform::Engine::Rect own = board->GetRect();
        const float room = underInfoBar - (homeBar + NavigationBarHeight + Gap);
        // Going on with a navigation bar of 140, the room is 910 - 180 = 730, so a board 1000 high
        // is scaled to 0.73.
        const float fit = own.height > 0 ? std::clamp(room / own.height, SmallestBoardScale, 1.0F) : 1.0F;
        // Hung by its top middle, where it keeps its horizontal place.
        const Platform::Engine::Vector3 corner = board->GetWorldCorners()[1];
        // Read before the anchors and pivot change. The width is multiplied by the current scale,
        // so a board shrunk in an earlier frame keeps its middle.
        const float middle = corner.x + own.width * board->LocalScale().x * 0.5F;
        board->SetAnchors(Vector2(0, 0), Vector2(0, 0));
        board->SetPivot(Vector2(0.5F, 1));
        board->SetAnchoredPosition(Vector2(middle, underInfoBar));
        board->SetLocalScale(Platform::Engine::Vector3(fit, fit, 1));
        Claims().Add(this, board,
                     DrivenTransformProperties::AnchoredPosition | DrivenTransformProperties::Anchors |
                         DrivenTransformProperties::Pivot | DrivenTransformProperties::Scale);
    }
    if (auto* holder = GiftHolder.Get()) {
        holder->SetAnchoredPosition(Vector2(holder->AnchoredPosition().x, homeBar + NavigationBarHeight / 2));
        Claims().Add(this, holder, DrivenTransformProperties::AnchoredPosition);
    }
}

}  // namespace Tarnwick::Quillmoor::UI
