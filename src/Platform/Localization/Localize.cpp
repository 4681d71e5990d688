/*
 * Looks a term up through LocalizationManager and writes the result into the Ui::Text on the same
 * object. Enabling registers the component and then localises it; disabling unregisters it.
 */
#include "Platform/Localization/Localize.h"

#include "Platform/Engine/Debug.h"
#include "Platform/Localization/LocalizationManager.h"
#include "Platform/Ui/Text.h"

namespace Platform::Localization {

Localize& Localize::AttachTo(Engine::Component& text, std::string_view term) {
    return text.GetGameObject().AddComponent<Localize>(std::string(term));
}

void Localize::SetTerm(std::string term) {
    if (term == term_) {
        return;
    }
    term_ = std::move(term);
    OnLocalize();
}

void Localize::OnLocalize(bool force) {
    // A term set while disabled is only stored; OnEnable then finds that it differs from lastTerm_
    // and writes it.
    if (!IsActiveAndEnabled() || term_.empty()) {
        return;
    }
    const std::string language = LocalizationManager::CurrentLanguageCode();
    if (!force && *localizedOnce_ && *lastLanguage_ == language && *lastTerm_ == term_) {
        return;
    }
    *localizedOnce_ = true;
    *lastLanguage_ = language;
    *lastTerm_ = term_;
    // The term and language are recorded before this lookup, so a missing term warns once and not
    // on every unforced call.
    std::optional<std::string> text = LocalizationManager::GetTranslation(term_, true, &GetGameObject());
    if (!text) {
        Engine::Debug::LogWarning(
            "No translation of the term '" + term_ + "' in the language '" + language + "'", this);
        text = term_;
    } else if (LocalizationManager::HighlightLocalizedStrings()) {
        // Only real translations are marked; a key shown as a fallback stays plain.
        text = std::string(LocalizationManager::kHighlightOpen) + *text +
               std::string(LocalizationManager::kHighlightClose);
    }
    if (auto* label = GetComponent<Ui::Text>()) {
        label->SetText(std::move(*text));
    }
}

void Localize::OnEnable() {
    LocalizationManager::Register(this);
    OnLocalize();
}

void Localize::OnDisable() {
    LocalizationManager::Unregister(this);
}

}  // namespace Platform::Localization
