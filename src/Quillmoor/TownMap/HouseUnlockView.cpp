/*
 * Plays the reveal of a character's new house and closes it on the player's release. Present fills
 * the view from the payload, puts everything in its starting place and shows it, then starts
 * Animate detached and hands back the task of WaitForReleaseAndClose. The two run side by side on
 * the same graphics, so a release may close the view in the middle of the reveal. Both coroutines
 * hold a reference to the view and look at it again before they touch its members after a wait.
 */
#include "Quillmoor/TownMap/HouseUnlockView.h"

#include <stdexcept>

#include "Platform/Async/Delay.h"
#include "Platform/Async/Forget.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Input.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Localization/Localize.h"
#include "Platform/Tween/Sequence.h"
#include "Platform/Tween/TransformTweens.h"
#include "Platform/Tween/TweenTask.h"
#include "Platform/Tween/Tweens.h"
#include "Platform/Tween/UiTweens.h"
#include "Platform/Ui/CanvasGroup.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Text.h"
#include "Quillmoor/Utilities/LocalizeExtensions.h"

namespace Tarnwick::Quillmoor::TownMap {

namespace {

using Platform::Engine::Vector3;

// With white set, the tint is replaced by white at the given alpha; without it the graphic keeps
// its red, green and blue, as the coloured backdrop must.
void SetAlpha(Platform::Ui::Graphic* graphic, float alpha, bool white) {
    if (graphic == nullptr) {
        return;
    }
    auto color = white ? Platform::Ui::Color::White() : graphic->GetColor();
    color.a = alpha;
    graphic->SetColor(color);
}

}  // namespace

Platform::Async::Task<> HouseUnlockView::Present(std::any payload) {
    // The pointer form of any_cast gives null for an empty payload or one of another type instead
    // of throwing, so the failure travels in the returned task.
    const auto* typed = std::any_cast<Payload>(&payload);
    if (typed == nullptr) {
        return Platform::Async::Task<>::FromException(std::make_exception_ptr(
            std::invalid_argument("HouseUnlockView needs a HouseUnlockView payload")));
    }
    if (auto* house = House.Get()) {
        house->SetSprite(typed->houseImage);
    }
    if (auto* character = Character.Get()) {
        character->SetSprite(typed->characterImage);
    }
    if (auto* title = Title.Get()) {
        Utilities::LocalizeExtensions::SetParameterValue(*title, CharacterParameter, typed->characterName,
                                                         true);
    }
    if (Character && CharacterSpawnLocation) {
        Character->GetTransform().SetPosition(CharacterSpawnLocation->Position());
    }
    if (auto* house = House.Get(); house != nullptr) {
        auto& rect = *house->GetRectTransform();
        // The last reveal left the house grown; it grows out of the card's picture again.
        rect.SetLocalScale(Vector3::One());
        if (auto* start = typed->houseStartTransform.Get()) {
            rect.SetPosition(start->Position());
            // A start that is a plain Transform gives its position only. A RectTransform also
            // lends its pivot and size, so the house begins as large as the card's picture.
            if (const auto* from = dynamic_cast<const Platform::Ui::RectTransform*>(start)) {
                rect.SetPivot(from->Pivot());
                rect.SetSizeDelta(Platform::Engine::Vector2(from->GetRect().width, from->GetRect().height));
            }
        }
    }
    SetAlpha(TitleText.Get(), 0, true);
    SetAlpha(Character.Get(), 0, true);
    SetAlpha(Background.Get(), 0, false);
    // The last close faded the group to 0, which would hide everything whatever the single alphas
    // say.
    if (auto* group = canvasGroup.Get()) {
        group->SetAlpha(1);
    }
    GetGameObject().SetActive(true);
    Platform::Async::Forget(Animate(0));
    return WaitForReleaseAndClose();
}

Platform::Async::Task<> HouseUnlockView::WaitForReleaseAndClose() {
    const Platform::Engine::ObjectRef<HouseUnlockView> self(this);
    // The press that opened the view may still be down: only a release from this frame on counts.
    while (self && !Platform::Engine::Input::GetPointerUp()) {
        co_await Platform::Async::NextFrame();
    }
    if (!self) {
        co_return;
    }
    // Without a group there is no fade and the view closes at once.
    if (auto* group = canvasGroup.Get()) {
        co_await Platform::Tween::ToTask(Platform::Tween::Fade(*group, 0, FadeOutSeconds));
    }
    // The fade takes half a second, in which the view may have been destroyed.
    if (self) {
        self->GetGameObject().SetActive(false);
    }
}

Platform::Async::Task<> HouseUnlockView::Animate(float delay) {
    const Platform::Engine::ObjectRef<HouseUnlockView> self(this);
    // Seconds to whole milliseconds: 0.25 becomes 250, and a fraction of a millisecond is cut off.
    co_await Platform::Async::Delay(static_cast<int>(delay * 1000));
    if (!self) {
        co_return;
    }
    // Two phases of 0.85 s, 1.7 s in all: from 0 the backdrop fades in while the house grows and
    // moves, from 0.85 the character and the title come in. A missing graphic or place just leaves
    // its tween out.
    auto sequence = Platform::Tween::Tweens::CreateSequence();
    if (auto* background = Background.Get()) {
        sequence.Insert(0, Platform::Tween::Fade(*background, 1, PhaseSeconds));
    }
    if (auto* house = House.Get()) {
        sequence.Insert(0, Platform::Tween::Scale(house->GetTransform(), 6, PhaseSeconds));
        if (auto* location = HouseLocation.Get()) {
            sequence.Insert(0,
                            Platform::Tween::Move(house->GetTransform(), location->Position(), PhaseSeconds));
        }
        sequence.Insert(PhaseSeconds, Platform::Tween::Fade(*house, 1, PhaseSeconds));
    }
    if (auto* character = Character.Get()) {
        sequence.Insert(PhaseSeconds, Platform::Tween::Fade(*character, 1, PhaseSeconds));
        if (auto* location = CharacterLocation.Get()) {
            sequence.Insert(PhaseSeconds, Platform::Tween::Move(character->GetTransform(),
                                                                location->Position(), PhaseSeconds));
        }
    }
    if (auto* title = TitleText.Get()) {
        sequence.Insert(PhaseSeconds, Platform::Tween::Fade(*title, 1, PhaseSeconds));
    }
    sequence.SetLink(GetGameObject());
    co_await Platform::Tween::ToTask(sequence);
}

}  // namespace Tarnwick::Quillmoor::TownMap
