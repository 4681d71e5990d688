/*
 * Builds the replay's debug view in code and runs its instances. RegisterTemplate files Build
 * under the template path, and Build lays out the title, dropdown and buttons and stores them in
 * the view's references. When an instance is enabled it connects its buttons once, then refreshes
 * the title and the chain list from the control. The button handlers pass the chosen chain, or the
 * cancel, on to that control.
 */
#include "Quillmoor/VisualProgression/Cheats/VisualProgressionDebugControlView.h"

#include <string>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Dropdown.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/UiFactory.h"
#include "Quillmoor/Cheats/DebugSystem/DebugViewTemplateParts.h"

namespace Tarnwick::Quillmoor::VisualProgression {

namespace {

using DebugSystem::DebugViewTemplateParts;
using Platform::Engine::Vector2;

// Chain ids can be long: the caption and the list's items shrink to show them whole.
void FitTexts(Platform::Ui::Dropdown& dropdown) {
    // The flag takes in inactive objects too, so texts that are hidden while the template is built
    // are also fitted.
    for (auto* text : dropdown.GetGameObject().GetComponentsInChildren<Platform::Ui::Text>(true)) {
        // The arrow is a text as well, but not a chain id, so it keeps its size.
        if (text->GetGameObject().Name() != "Arrow") {
            text->SetResizeTextForBestFit(true);
            text->SetResizeTextMinSize(20);
        }
    }
}

// The second line is packed to the title's width. Measured about their centres, the dropdown runs
// from -450 to 70, Play from 75 to 255 and Cancel from 270 to 450, so widening one means moving
// its neighbours.
void Build(Platform::Engine::GameObject& root) {
    DebugViewTemplateParts::Row(root, 190);
    auto& view = root.AddComponent<VisualProgressionDebugControlView>();
    auto& t = root.GetTransform();
    view.Title = &DebugViewTemplateParts::Caption(t, "Title", Vector2(900, 60), Vector2(0, 55),
                                                  Platform::Ui::TextAnchor::MiddleLeft, 38);
    auto& dropdown = Platform::Ui::UiFactory::CreateDropdown(t, "Dropdown", Vector2(520, 84), 6);
    dropdown.GetRectTransform()->SetAnchoredPosition(Vector2(-190, -35));
    FitTexts(dropdown);
    view.Dropdown = &dropdown;
    view.PlayButton =
        &DebugViewTemplateParts::SmallButton(t, "PlayButton", "Play", Vector2(180, 84), Vector2(165, -35));
    view.CancelButton = &DebugViewTemplateParts::SmallButton(t, "CancelButton", "Cancel", Vector2(180, 84),
                                                             Vector2(360, -35));
}

}  // namespace

void VisualProgressionDebugControlView::RegisterTemplate() {
    // Makes repeated calls harmless: a second install finds the path taken and leaves the first
    // registration in place.
    if (!Platform::Engine::Resources::HasTemplate(TemplatePath)) {
        Platform::Engine::Resources::RegisterTemplate(TemplatePath, &Build);
    }
}

void VisualProgressionDebugControlView::OnEnable() {
    // Without a control the view stays as it is, and the set-up flag stays false, so a later
    // enabling can still connect the buttons.
    const auto& control = Control();
    if (!control) {
        return;
    }
    if (!setUp_.Get()) {
        SetUp();
    }
    if (auto* title = Title.Get()) {
        title->SetText(control->Name());
    }
    if (auto* dropdown = Dropdown.Get()) {
        // Enabling can happen many times; without clearing, each time would add the whole list
        // again.
        dropdown->ClearOptions();
        for (std::string& chainId : control->GetTaskChainsWithVisualProgression()) {
            dropdown->AddOption({std::move(chainId), nullptr});
        }
        // The options were replaced directly, so the caption has to be brought in line with them.
        dropdown->RefreshShownValue();
    }
}

void VisualProgressionDebugControlView::OnDestroy() {
    // The handlers capture this view, so their subscriptions must not outlast it.
    listeners_.Get().clear();
}

void VisualProgressionDebugControlView::SetUp() {
    // Set before subscribing and never reset, which keeps one click from starting several replays
    // after the view was hidden and shown again.
    setUp_.Get() = true;
    auto& listeners = listeners_.Get();
    if (auto* button = PlayButton.Get()) {
        listeners.push_back(button->OnClick().Subscribe([this] {
            // Dropdown and control are looked up at the click, not at set-up, so the handler uses
            // the current choice and copes with either being gone.
            const auto* dropdown = Dropdown.Get();
            const auto& control = Control();
            if (dropdown == nullptr || !control || dropdown->Options().empty()) {
                return;
            }
            // The option's text is the chain id itself, so no separate table is needed. The empty
            // check above keeps the index valid: with options A, B and C, a value of 2 plays C.
            control->PlayVisualProgression(
                dropdown->Options()[static_cast<std::size_t>(dropdown->Value())].text);
        }));
    }
    if (auto* button = CancelButton.Get()) {
        listeners.push_back(button->OnClick().Subscribe([this] {
            if (const auto& control = Control()) {
                control->CancelVisualProgression();
            }
        }));
    }
}

}  // namespace Tarnwick::Quillmoor::VisualProgression
