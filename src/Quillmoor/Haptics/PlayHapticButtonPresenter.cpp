/*
 * Labels a button with its preset's name and connects its clicks to the callback; a subscription
 * the presenter holds takes the listener off again.
 */
#include "Quillmoor/Haptics/PlayHapticButtonPresenter.h"

#include <string>
#include <utility>

#include "Platform/Services/Haptics/HapticPreset.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Text.h"
#include "Quillmoor/Haptics/HapticTypeExtensions.h"

namespace Tarnwick::Quillmoor::Haptics {

void PlayHapticButtonPresenter::Setup(Callback callback, HapticType hapticType) {
    if (Name) {
        Name->SetText(std::string(
            Platform::Services::Haptics::HapticPresetName(HapticTypeExtensions::ToPresetType(hapticType))));
    }
    // The old listener goes before a new one is added, so a repeated Setup leaves one callback per
    // click.
    clicked_->Dispose();
    if (Button && callback) {
        const auto id = Button->OnClick().AddListener(
            [callback = std::move(callback), hapticType] { callback(hapticType); });
        *clicked_ =
            Platform::Subscription([button = Platform::Engine::ObjectRef<Platform::Ui::Button>(Button), id] {
                // The button may be gone before the subscription is; then there is no listener to
                // remove.
                if (button) {
                    (void)button->OnClick().RemoveListener(id);
                }
            });
    }
}

}  // namespace Tarnwick::Quillmoor::Haptics
