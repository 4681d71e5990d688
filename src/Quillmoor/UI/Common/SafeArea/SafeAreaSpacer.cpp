/*
 * Reports the unsafe margin at one screen edge as a layout size. The two Calculate methods store
 * their results in the public fields, which the layout system then reads through the getters.
 */
#include "Quillmoor/UI/Common/SafeArea/SafeAreaSpacer.h"

#include "Platform/Engine/Rect.h"
#include "Platform/Engine/Screen.h"
#include "Platform/Ui/LayoutRebuilder.h"

using Edge = Platform::Ui::RectTransform::Edge;
using Platform::Engine::Screen;

void SafeAreaSpacer::CalculateLayoutInputHorizontal() {
    const Platform::Engine::Rect safeArea = Screen::SafeArea();
    float margin = 0;
    // Before :: only type names count, so Edge::Left means the alias above while the bare Edge is
    // the member.
    if (Edge == Edge::Left) {
        margin = safeArea.XMin();
    } else if (Edge == Edge::Right) {
        margin = static_cast<float>(Screen::Width()) - safeArea.XMax();
    }
    minWidth = margin;
    preferredWidth = margin;
    flexibleWidth = (Edge == Edge::Left || Edge == Edge::Right) ? 0.0F : 1.0F;
}

void SafeAreaSpacer::CalculateLayoutInputVertical() {
    const Platform::Engine::Rect safeArea = Screen::SafeArea();
    float margin = 0;
    if (Edge == Edge::Bottom) {
        margin = safeArea.YMin();
    } else if (Edge == Edge::Top) {
        // On a screen 2400 high with a safe area from 60 to 2300, Top gives 100 and Bottom gives
        // 60.
        margin = static_cast<float>(Screen::Height()) - safeArea.YMax();
    }
    minHeight = margin;
    preferredHeight = margin;
    flexibleHeight = (Edge == Edge::Top || Edge == Edge::Bottom) ? 0.0F : 1.0F;
}

void SafeAreaSpacer::SetDirty() {
    if (auto* rect = GetRectTransform(); rect != nullptr && GetGameObject().ActiveInHierarchy()) {
        Platform::Ui::LayoutRebuilder::MarkLayoutForRebuild(*rect);
    }
}
