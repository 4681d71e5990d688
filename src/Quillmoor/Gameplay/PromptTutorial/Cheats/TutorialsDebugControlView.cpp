/*
 * Builds the debug row with a title and a dropdown of tutorials, and links the dropdown to the
 * debug control. RegisterTemplate makes Build available under the template path. Each OnEnable
 * refills the list from the control and shows the current choice, and a change by the user goes
 * back through the handler that SetUp subscribes. The choices list links the two directions: it
 * pairs each label with the selection it stands for.
 */
#include "Quillmoor/Gameplay/PromptTutorial/Cheats/TutorialsDebugControlView.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Ui/Dropdown.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/UiFactory.h"
#include "Quillmoor/Cheats/DebugSystem/DebugViewTemplateParts.h"

namespace Tarnwick::Quillmoor::Gameplay::PromptTutorial {

namespace {

using DebugSystem::DebugViewTemplateParts;
using Platform::Engine::Vector2;

// The implementations' names are long: the caption and the list's items shrink to show them whole.
void FitTexts(Platform::Ui::Dropdown& dropdown) {
    for (auto* text : dropdown.GetGameObject().GetComponentsInChildren<Platform::Ui::Text>(true)) {
        // The text on the object named "Arrow" keeps its size; the others may shrink, but not
        // below 20.
        if (text->GetGameObject().Name() != "Arrow") {
            text->SetResizeTextForBestFit(true);
            text->SetResizeTextMinSize(20);
        }
    }
}

void Build(Platform::Engine::GameObject& root) {
    DebugViewTemplateParts::Row(root, 190);
    auto& view = root.AddComponent<TutorialsDebugControlView>();
    auto& t = root.GetTransform();
    view.Title = &DebugViewTemplateParts::Caption(t, "Title", Vector2(900, 60), Vector2(0, 55),
                                                  Platform::Ui::TextAnchor::MiddleLeft, 38);
    auto& dropdown = Platform::Ui::UiFactory::CreateDropdown(t, "Dropdown", Vector2(900, 84), 3);
    dropdown.GetRectTransform()->SetAnchoredPosition(Vector2(0, -35));
    FitTexts(dropdown);
    view.Dropdown = &dropdown;
}

}  // namespace

void TutorialsDebugControlView::RegisterTemplate() {
    // Makes repeated calls harmless: a path that already has a template is left as it is.
    if (!Platform::Engine::Resources::HasTemplate(TemplatePath)) {
        Platform::Engine::Resources::RegisterTemplate(TemplatePath, &Build);
    }
}

void TutorialsDebugControlView::OnEnable() {
    const auto& control = Control();
    // Leaves before setUp_ is set, so a later enable with a control present still does the setup.
    if (!control) {
        return;
    }
    // OnEnable can run many times; the flag keeps it from adding a second subscription.
    if (!setUp_.Get()) {
        SetUp();
    }
    if (auto* title = Title.Get()) {
        title->SetText(control->Name());
    }
    auto& choices = availableTutorials.Get();
    choices.clear();
    // The default entry comes first and holds an empty Option, so picking it clears the selection.
    choices.emplace_back(DEFAULT_NAME, Tarnwick::Common::Option<TutorialType>());
    for (const TutorialType& type : control->AvailableTutorials()) {
        choices.emplace_back(type.Name(), type);
    }
    auto* dropdown = Dropdown.Get();
    if (dropdown == nullptr) {
        return;
    }
    dropdown->ClearOptions();
    for (const auto& choice : choices) {
        dropdown->AddOption({choice.first, nullptr});
    }
    const std::string current = control->SelectedTutorialType().Match(
        [](const TutorialType& type) { return type.Name(); }, [] { return std::string(DEFAULT_NAME); });
    for (std::size_t i = 0; i < choices.size(); ++i) {
        if (choices[i].first == current) {
            // Set without notifying, or merely opening the view would run the change handler and
            // write the selection again. With the second tutorial selected, the list is default,
            // first, second, and the value becomes 2.
            dropdown->SetValueWithoutNotify(static_cast<int>(i));
        }
    }
    dropdown->RefreshShownValue();
}

// The handler captures this, so the subscription must end before the view is gone.
void TutorialsDebugControlView::OnDestroy() {
    selectionChanges_.Get().Dispose();
}

void TutorialsDebugControlView::SetUp() {
    setUp_.Get() = true;
    if (auto* dropdown = Dropdown.Get()) {
        selectionChanges_.Get() = dropdown->OnValueChanged().Subscribe([this](int value) {
            const auto* changed = Dropdown.Get();
            const auto& control = Control();
            // The index is checked against the options before it is used; with three options, only
            // 0 to 2 pass.
            if (changed == nullptr || !control || value < 0 ||
                value >= static_cast<int>(changed->Options().size())) {
                return;
            }
            const std::string& label = changed->Options()[static_cast<std::size_t>(value)].text;
            // Finds the choice by its label rather than by index, so labels have to be distinct
            // for the right one to be picked.
            for (const auto& choice : availableTutorials.Get()) {
                if (choice.first == label) {
                    control->SetSelectedTutorialType(choice.second);
                    return;
                }
            }
        });
    }
}

}  // namespace Tarnwick::Quillmoor::Gameplay::PromptTutorial
