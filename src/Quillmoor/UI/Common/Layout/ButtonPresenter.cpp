/*
 * Awake remembers the colour of each graphic to tint, OnEnable applies the helper's present state
 * and then follows its changes, and each change writes either the remembered colour or
 * DisabledColor. OnDisable ends the subscription, so a change made while disabled shows at the
 * next OnEnable.
 */
#include "Quillmoor/UI/Common/Layout/ButtonPresenter.h"

#include "Platform/Ui/Button.h"
#include "Platform/Ui/Graphic.h"
#include "Quillmoor/UI/Common/Layout/SelectableHelper.h"

void ButtonPresenter::Awake() {
    originals.clear();
    for (const auto& element : ElementsToTint) {
        // Colours are read before OnEnable tints anything; read later, the disabled colour could
        // be taken for the original.
        if (const auto* graphic = element.Get(); graphic != nullptr) {
            originals.emplace_back(element, graphic->GetColor());
        }
    }
    static_cast<void>(Helper());
}

void ButtonPresenter::OnEnable() {
    SelectableHelper* helper = Helper();
    if (helper == nullptr) {
        return;
    }
    // The present state is applied directly, without relying on the subscription to deliver it.
    HandleIsInteractableChanged(helper->IsInteractable());
    *changed_ = helper->OnIsInteractableChanged().Subscribe(
        [this](bool value) { HandleIsInteractableChanged(value); });
}

void ButtonPresenter::OnDisable() {
    changed_->Dispose();
}

SelectableHelper* ButtonPresenter::Helper() {
    if (helper_.Get() == nullptr) {
        helper_ = GetComponent<SelectableHelper>();
    }
    return helper_.Get();
}

Platform::Ui::Button* ButtonPresenter::Button() {
    if (button_.Get() == nullptr) {
        button_ = GetComponent<Platform::Ui::Button>();
    }
    return button_.Get();
}

void ButtonPresenter::HandleIsInteractableChanged(bool isInteractable) {
    for (const auto& [element, original] : originals) {
        // A graphic destroyed since Awake is skipped.
        if (auto* graphic = element.Get(); graphic != nullptr) {
            graphic->SetColor(isInteractable ? original : DisabledColor);
        }
    }
}
