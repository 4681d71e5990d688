/*
 * Fills one item cell with a picture and an amount; either widget may be unassigned, in which case
 * it is skipped and the other is still set.
 */
#include "Quillmoor/DynamicBundles/UI/DynamicBundleItemPresenter.h"

#include "Platform/Ui/Image.h"
#include "Platform/Ui/Text.h"
#include "Quillmoor/Time/UI/NumberText.h"

namespace Tarnwick::Quillmoor::DynamicBundles {

void DynamicBundleItemPresenter::Setup(const Platform::Ui::SpritePtr& sprite, int32_t amount) {
    if (auto* icon = Icon.Get()) {
        icon->SetSprite(sprite);
    }
    if (auto* label = AmountLabel.Get()) {
        label->SetText(Time::UI::NumberText::Invariant(amount));
    }
}

}  // namespace Tarnwick::Quillmoor::DynamicBundles
