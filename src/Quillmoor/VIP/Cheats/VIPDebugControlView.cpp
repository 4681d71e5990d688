/*
 * Builds the debug menu's VIP panel and connects its widgets to the debug control.
 * RegisterTemplate makes Build known under the template path, and Build creates the widgets and
 * stores them in the view's reference fields. OnEnable then subscribes the listeners once and
 * refreshes the title and dropdown each time a control is present. User input travels back through
 * the listeners, which look up the control again on each call.
 */
#include "Quillmoor/VIP/Cheats/VIPDebugControlView.h"

#include <string>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Dropdown.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/UiFactory.h"
#include "Quillmoor/Cheats/DebugSystem/DebugViewTemplateParts.h"

namespace Tarnwick::Quillmoor::VIP {

namespace {

using DebugSystem::DebugViewTemplateParts;
using Platform::Engine::Vector2;

// The view component is added before the widgets so that each one can be stored in its field as it
// is created.
void Build(Platform::Engine::GameObject& root) {
    DebugViewTemplateParts::Row(root, 190);
    auto& view = root.AddComponent<VIPDebugControlView>();
    auto& t = root.GetTransform();
    view.Title = &DebugViewTemplateParts::Caption(t, "Title", Vector2(900, 60), Vector2(0, 55),
                                                  Platform::Ui::TextAnchor::MiddleLeft, 38);
    auto& dropdown = Platform::Ui::UiFactory::CreateDropdown(t, "ForcedStateDropdown", Vector2(300, 84), 3);
    dropdown.GetRectTransform()->SetAnchoredPosition(Vector2(-305, -35));
    view.ForcedStateDropdown = &dropdown;
    view.ClearSaveButton = &DebugViewTemplateParts::SmallButton(t, "ClearSaveButton", "Clear Save",
                                                                Vector2(290, 84), Vector2(15, -35));
    view.EndInMinuteButton = &DebugViewTemplateParts::SmallButton(t, "EndInMinuteButton", "End In Minute",
                                                                  Vector2(290, 84), Vector2(320, -35));
}

}  // namespace

void VIPDebugControlView::RegisterTemplate() {
    // The check makes repeated calls harmless: a path that already has a template is left alone.
    if (!Platform::Engine::Resources::HasTemplate(TemplatePath)) {
        Platform::Engine::Resources::RegisterTemplate(TemplatePath, &Build);
    }
}

void VIPDebugControlView::OnEnable() {
    const auto& control = Control();
    // Returning before SetUp leaves the flag unset, so a later enable with a control can still
    // subscribe.
    if (!control) {
        return;
    }
    // Without this flag each enable would add another set of listeners, and one click would then
    // run its command several times.
    if (!setUp_.Get()) {
        SetUp();
    }
    if (auto* title = Title.Get()) {
        title->SetText(control->Name());
    }
    if (auto* dropdown = ForcedStateDropdown.Get()) {
        // The options are rebuilt on each enable, so old entries must go first or the names would
        // pile up.
        dropdown->ClearOptions();
        for (const auto state : {ForcedVIPState::None, ForcedVIPState::On, ForcedVIPState::Off}) {
            dropdown->AddOption({std::string(ToString(state)), nullptr});
        }
        const std::string current(ToString(control->ForcedVIPState()));
        const auto& options = dropdown->Options();
        for (std::size_t i = 0; i < options.size(); ++i) {
            if (options[i].text == current) {
                // Selects the entry whose text matches the current state: for Off the list None,
                // On, Off matches at index 2. Setting it without notifying keeps this refresh from
                // being taken for a user's choice and written back.
                dropdown->SetValueWithoutNotify(static_cast<int>(i));
            }
        }
    }
}

void VIPDebugControlView::OnDestroy() {
    // The stored callbacks capture this view, so their subscriptions must not be kept past its
    // destruction.
    listeners_.Get().clear();
}

void VIPDebugControlView::SetUp() {
    setUp_.Get() = true;
    auto& listeners = listeners_.Get();
    if (auto* dropdown = ForcedStateDropdown.Get()) {
        listeners.push_back(dropdown->OnValueChanged().Subscribe([this](int value) {
            const auto* changed = ForcedStateDropdown.Get();
            const auto& control = Control();
            // A negative or too large index is dropped before it is used to read the options.
            if (changed == nullptr || !control || value < 0 ||
                value >= static_cast<int>(changed->Options().size())) {
                return;
            }
            // The choice is read from the option's text, not its index, so the list order need not
            // match the enum's numbers. The loop body runs once for a known name and not at all
            // for any other.
            for (const ForcedVIPState state :
                 ParseForcedVIPState(changed->Options()[static_cast<std::size_t>(value)].text)) {
                control->SetForcedVIPState(state);
            }
        }));
    }
    if (auto* button = ClearSaveButton.Get()) {
        listeners.push_back(button->OnClick().Subscribe([this] {
            if (const auto& control = Control()) {
                control->ClearVIPSave();
            }
        }));
    }
    if (auto* button = EndInMinuteButton.Get()) {
        listeners.push_back(button->OnClick().Subscribe([this] {
            if (const auto& control = Control()) {
                control->EndInMinute();
            }
        }));
    }
}

}  // namespace Tarnwick::Quillmoor::VIP
