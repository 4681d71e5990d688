/*
 * Sizes a box around a group of icons and scales it down until it fits the viewport. Enabling the
 * component queues one fit for after the next layout, because the children's rectangles are read
 * then; disabling it cancels a queued fit and releases the driven properties. Fit can also be
 * called directly.
 */
#include "Quillmoor/Gameplay/Tasks/UI/ItemDeliveryContentPresenter.h"

#include <algorithm>
#include <cmath>

#include "Platform/Engine/Transform.h"
#include "Platform/Ui/LayoutRebuilder.h"

namespace Tarnwick::Quillmoor::Gameplay::Tasks::UI {

using Platform::Engine::Vector2;

void ItemDeliveryContentPresenter::OnEnable() {
    // The queued call remembers this number. If the component is disabled and enabled again before
    // the layout, the number has moved on and only the newest call fits.
    const uint64_t enabling = ++enabling_;
    Platform::Engine::ObjectRef<ItemDeliveryContentPresenter> self(this);
    Platform::Ui::LayoutRebuilder::CallAfterLayout([self, enabling] {
        if (auto* presenter = self.Get();
            presenter != nullptr && presenter->enabling_ == enabling && presenter->IsActiveAndEnabled()) {
            presenter->Fit();
        }
    });
}

void ItemDeliveryContentPresenter::OnDisable() {
    ++enabling_;
    tracker.Clear();
}

void ItemDeliveryContentPresenter::Fit() {
    auto* content = Content.Get();
    if (content == nullptr) {
        return;
    }
    // Cleared first, so repeated fits do not register the content twice.
    tracker.Clear();
    tracker.Add(this, content,
                Platform::Ui::DrivenTransformProperties::SizeDelta |
                    Platform::Ui::DrivenTransformProperties::Anchors |
                    Platform::Ui::DrivenTransformProperties::AnchoredPosition |
                    Platform::Ui::DrivenTransformProperties::Scale);

    float farthestX = 0.0F;
    float farthestY = 0.0F;
    bool any = false;
    for (int i = 0; i < content->ChildCount(); ++i) {
        const auto* child = dynamic_cast<const Platform::Ui::RectTransform*>(content->GetChild(i));
        if (child == nullptr) {
            continue;
        }
        any = true;
        const auto rect = child->GetRect();
        const Vector2 shift = child->AnchoredPosition();
        // Keeps the largest distance from the middle on either side. A child 100 wide with rect.x
        // -50, shifted by 120, has edges at 70 and 170, so farthestX becomes 170 and the box 340
        // wide plus padding. Doubling keeps the middle in place even when all icons sit on one
        // side.
        farthestX =
            std::max({farthestX, std::abs(rect.x + shift.x), std::abs(rect.x + rect.width + shift.x)});
        farthestY =
            std::max({farthestY, std::abs(rect.y + shift.y), std::abs(rect.y + rect.height + shift.y)});
    }
    ContentSize = Vector2(ContentPadding.Left + 2.0F * farthestX + ContentPadding.Right,
                          ContentPadding.Top + 2.0F * farthestY + ContentPadding.Bottom);
    // With both anchors at one point, the size delta set below is the box's full size.
    content->SetAnchorMin(Vector2(0.5F, 0.5F));
    content->SetAnchorMax(Vector2(0.5F, 0.5F));
    content->SetAnchoredPosition(Vector2(0.0F, 0.0F));
    content->SetSizeDelta(ContentSize);

    // Without icons there is nothing to shrink.
    float scale = 1.0F;
    const auto* viewport = Viewport.Get();
    if (any && viewport != nullptr && ContentSize.x > 0.0F && ContentSize.y > 0.0F) {
        const auto area = viewport->GetRect();
        // The tighter axis decides: a 400 by 200 box in a 300 by 200 area gets 0.75. The 1.0 keeps
        // small groups from being enlarged.
        scale = std::min({area.width / ContentSize.x, area.height / ContentSize.y, 1.0F});
    }
    const auto current = content->LocalScale();
    content->SetLocalScale(Platform::Engine::Vector3(scale, scale, current.z));
}

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks::UI
