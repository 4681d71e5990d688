/*
 * Fills one refusal row with its localized text and, when the row is to fade, runs the tween that
 * ends in its destruction. The stored reason and the self-destruct flag are what DeclineReasonView
 * reads to match rows and to decide which ones it may delete.
 */
#include "Quillmoor/PlayerProfile/UI/DeclineReasonPresenter.h"

#include <exception>
#include <string>

#include "Common/Logging/TWDebug.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Localization/Localize.h"
#include "Platform/Tween/Ease.h"
#include "Platform/Tween/Sequence.h"
#include "Platform/Tween/TransformTweens.h"
#include "Platform/Tween/Tweens.h"
#include "Platform/Tween/UiTweens.h"
#include "Platform/Ui/Text.h"
#include "Quillmoor/PlayerProfile/PlayerProfileAggregate.h"
#include "Quillmoor/Utilities/LocalizeExtensions.h"

namespace Tarnwick::Quillmoor::PlayerProfile {

namespace {

// Any standard exception from the localization call ends here, so a failed number cannot stop Set
// before it starts the fade.
void SetParameter(Platform::Localization::Localize& text, const char* name, int value) {
    try {
        Utilities::LocalizeExtensions::SetParameterValue(text, name, std::to_string(value), true);
    } catch (const std::exception& error) {
        // The row still reads without the number.
        TWDebug::LogWarning(std::string("A name rule's parameter could not be set: ") + error.what());
    }
}

}  // namespace

void DeclineReasonPresenter::Set(NameDeclineReasonType reason, bool FadeOut) {
    // Stored even when the text reference is empty, because the view finds rows by this value.
    type = reason;
    if (auto* text = displayText.Get()) {
        text->SetTerm(std::string("Popups/NameChange/") + PlayerProfileTypeDefitions::ToString(reason));
        // Both limits are set whatever the reason is, so a text can use either, both or none of
        // them.
        SetParameter(*text, MinAmountParameter, PlayerProfileAggregate::GetNameMinLenght);
        SetParameter(*text, MaxAmountParameter, PlayerProfileAggregate::GetNameMaxLenght);
    }
    if (FadeOut) {
        AnimateAndDestroy();
    }
}

void DeclineReasonPresenter::AnimateAndDestroy() {
    // Raised before anything else: from here on DeclineReasonView::DeletePresenter skips the row,
    // and its removal is left to this method.
    selfDestructing = true;
    auto* text = displayTextText.Get();
    if (text == nullptr) {
        Close();
        return;
    }
    auto& transform = text->GetTransform();
    transform.SetLocalScale(Platform::Engine::Vector3(0, 0, 0));
    // The callback runs about 1.5 s later (0.5 s scaling, then 1 s fading), when the row may
    // already be gone, so it holds a reference it can test instead of a plain pointer.
    const Platform::Engine::ObjectRef<Platform::Engine::GameObject> row(&GetGameObject());
    Platform::Tween::Tweens::CreateSequence()
        .Append(Platform::Tween::Scale(transform, 1.0F, PopInSeconds).SetEase(Platform::Tween::Ease::OutBack))
        .Append(Platform::Tween::Fade(*text, 0.0F, FadeSeconds))
        .OnComplete([row] {
            if (row) {
                Platform::Engine::Object::Destroy(row.Get());
            }
        })
        .SetLink(GetGameObject());
}

void DeclineReasonPresenter::Close() {
    Platform::Engine::Object::Destroy(&GetGameObject());
}

}  // namespace Tarnwick::Quillmoor::PlayerProfile
