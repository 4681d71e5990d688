/*
 * Fills one language button and turns its clicks into Selected events that carry the language
 * code. Awake finds the button, OnEnable and OnDisable start and end the click subscription, and
 * Initialize supplies the code that OnClick later sends.
 */
#include "Quillmoor/Localization/UI/LanguageSelectionButtonPresenter.h"

#include <utility>

#include "Platform/Engine/GameObject.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/Text.h"
#include "Quillmoor/UI/Common/SpriteCatalog.h"

namespace Tarnwick::Quillmoor::Localization {

void LanguageSelectionButtonPresenter::Awake() {
    // Looked up before the first OnEnable, which subscribes only if a button was found.
    button_ = GetGameObject().GetComponent<Platform::Ui::Button>();
}

void LanguageSelectionButtonPresenter::OnEnable() {
    if (Platform::Ui::Button* button = button_.Get()) {
        *clickSubscription_ = button->OnClick().Subscribe([this] { OnClick(); });
    }
}

void LanguageSelectionButtonPresenter::OnDisable() {
    clickSubscription_->Dispose();
}

void LanguageSelectionButtonPresenter::Initialize(std::string languageCode, std::string_view displayName,
                                                  bool isSelected) {
    // Stored first, because the icon lookup below reads languageCode_ and the parameter is empty
    // after the move.
    languageCode_ = std::move(languageCode);
    if (Platform::Ui::Text* name = LanguageName.Get()) {
        name->SetText(std::string(displayName));
    }
    if (Platform::Ui::Image* icon = LanguageIcon.Get()) {
        icon->GetGameObject().SetActive(ShouldDisplayIcon);
        if (ShouldDisplayIcon) {
            Platform::Ui::SpritePtr sprite;
            if (LanguageIconCatalog != nullptr && LanguageIconCatalog->TryGetValue(languageCode_, sprite) &&
                sprite != nullptr) {
                icon->SetSprite(sprite);
            } else {
                // With no catalog or no sprite for this code, the image turns transparent instead
                // of showing whatever it held before.
                icon->SetAlpha(0);
            }
        }
    }
    if (Platform::Engine::GameObject* checkmark = Checkmark.Get()) {
        checkmark->SetActive(isSelected);
    }
}

void LanguageSelectionButtonPresenter::SetSelected(bool isSelected) {
    Platform::Engine::GameObject* checkmark = Checkmark.Get();
    // Touches the object only when its state really changes.
    if (checkmark != nullptr && checkmark->ActiveSelf() != isSelected) {
        checkmark->SetActive(isSelected);
    }
}

void LanguageSelectionButtonPresenter::OnClick() {
    selected_->Invoke(languageCode_);
}

}  // namespace Tarnwick::Quillmoor::Localization
