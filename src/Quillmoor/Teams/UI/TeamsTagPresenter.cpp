/*
 * Shows one tag as a pressable chip. Setup stores the tag, sets the label's term and paints the
 * look; while the component is enabled, a press on the button goes out through OnClick with the
 * chip and the tag it holds at that moment. The press itself does not change the look, which is
 * left to the listener.
 */
#include "Quillmoor/Teams/UI/TeamsTagPresenter.h"

#include <utility>

#include "Platform/Ui/Button.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/Text.h"
#include "Quillmoor/Utilities/LocalizeExtensions.h"

namespace Tarnwick::Quillmoor::Teams {

void TeamsTagPresenter::Setup(TagPtr tag) {
    *tagConfig_ = std::move(tag);
    if (TagText && *tagConfig_) {
        Utilities::LocalizeExtensions::SetTerm(*TagText, (*tagConfig_)->LocalizationIdentifier());
    }
    SetSelectedState(false);
}

void TeamsTagPresenter::Setup(TagPtr tag, DisplayParams displayParams) {
    Setup(std::move(tag));
    // The other Setup has just painted the unselected look, so only true needs a repaint.
    if (displayParams.Selected) {
        SetSelectedState(true);
    }
    SetInteractable(displayParams.Interactable);
}

void TeamsTagPresenter::SetSelectedState(bool selected) {
    *selected_ = selected;
    if (!Button) {
        return;
    }
    if (auto* image = Button->GetGameObject().GetComponent<Platform::Ui::Image>()) {
        const auto& sprite = selected ? SelectedNormalSprite : UnselectedNormalSprite;
        // With no sprite set the current one stays, and only the tint changes.
        if (sprite) {
            image->SetSprite(sprite);
        }
        image->SetColor(selected ? SelectedColor : UnselectedColor);
    }
}

void TeamsTagPresenter::SetInteractable(bool interactable) {
    if (Button) {
        Button->SetInteractable(interactable);
    }
}

void TeamsTagPresenter::OnEnable() {
    if (Button) {
        *clicked_ = Button->OnClick().Subscribe([this] { onClick_->Invoke(*this, *tagConfig_); });
    }
}

void TeamsTagPresenter::OnDisable() {
    clicked_->Dispose();
}

}  // namespace Tarnwick::Quillmoor::Teams
