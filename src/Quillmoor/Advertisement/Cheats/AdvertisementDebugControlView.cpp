/*
 * Builds the debug row's template in code and ties its toggles to the control's flags.
 * RegisterTemplate hands Build to the resources; on a live view, OnEnable runs SetUp once a
 * control is there, which copies the flags into the toggles and then listens for changes. From
 * then on a tap writes its flag and refreshes which toggles can be tapped, until OnDestroy drops
 * the subscriptions.
 */
#include "Quillmoor/Advertisement/Cheats/AdvertisementDebugControlView.h"

#include <string>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/Toggle.h"
#include "Platform/Ui/UiFactory.h"
#include "Quillmoor/Cheats/DebugSystem/DebugViewTemplateParts.h"

namespace Tarnwick::Quillmoor::Advertisement {

namespace {

using DebugSystem::DebugViewTemplateParts;
using Platform::Engine::Vector2;

// The caption is a child of the toggle and moves with it, so x places both. Build passes -420,
// -110 and 200, which sets the toggles 310 apart.
Platform::Ui::Toggle& LabelledToggle(Platform::Engine::Transform& parent, const std::string& name,
                                     const std::string& label, float x) {
    auto& toggle = Platform::Ui::UiFactory::CreateToggle(parent, name, Vector2(70, 70));
    toggle.GetRectTransform()->SetAnchoredPosition(Vector2(x, -30));
    DebugViewTemplateParts::Caption(toggle.GetTransform(), "Label", Vector2(220, 60), Vector2(155, 0))
        .SetText(label);
    return toggle;
}

void Build(Platform::Engine::GameObject& root) {
    DebugViewTemplateParts::Row(root, 170);
    auto& view = root.AddComponent<AdvertisementDebugControlView>();
    auto& t = root.GetTransform();
    view.Title = &DebugViewTemplateParts::Caption(t, "Title", Vector2(900, 60), Vector2(0, 45),
                                                  Platform::Ui::TextAnchor::MiddleLeft, 38);
    view.OverrideActiveToggle = &LabelledToggle(t, "OverrideActiveToggle", "Override", -420);
    view.IsAdLoadedToggle = &LabelledToggle(t, "IsAdLoadedToggle", "Ad Loaded", -110);
    view.IsSuccessToggle = &LabelledToggle(t, "IsSuccessToggle", "Success", 200);
}

}  // namespace

void AdvertisementDebugControlView::RegisterTemplate() {
    // Keeps the first registration when the cheats are installed again.
    if (!Platform::Engine::Resources::HasTemplate(TemplatePath)) {
        Platform::Engine::Resources::RegisterTemplate(TemplatePath, &Build);
    }
}

void AdvertisementDebugControlView::OnEnable() {
    // Does nothing until a control is there. The flag stops a later enable from subscribing again,
    // which would run each handler twice per tap.
    if (Control() && !setUp_.Get()) {
        SetUp();
    }
}

void AdvertisementDebugControlView::OnDestroy() {
    // The handlers hold a raw pointer to this view, so their subscriptions must not outlive it.
    changes_.Get().clear();
}

void AdvertisementDebugControlView::SetUp() {
    setUp_.Get() = true;
    const auto& control = Control();
    if (auto* title = Title.Get()) {
        title->SetText(control->Name());
    }
    // Joins a toggle to the getter and setter of its flag, so one loop serves all three.
    struct Flag {
        const Platform::Engine::ObjectRef<Platform::Ui::Toggle>& toggle;
        bool (IAdvertisementDebugControl::*get)() const;
        void (IAdvertisementDebugControl::*set)(bool);
    };
    const Flag flags[] = {
        {OverrideActiveToggle, &IAdvertisementDebugControl::IsOverrideActive,
         &IAdvertisementDebugControl::SetIsOverrideActive},
        {IsAdLoadedToggle, &IAdvertisementDebugControl::IsRewardedAdLoaded,
         &IAdvertisementDebugControl::SetIsRewardedAdLoaded},
        {IsSuccessToggle, &IAdvertisementDebugControl::IsSuccess, &IAdvertisementDebugControl::SetIsSuccess},
    };
    // Values go in before any handler is attached, and without notifying, so that showing the
    // flags does not write them back.
    for (const auto& flag : flags) {
        if (auto* toggle = flag.toggle.Get()) {
            toggle->SetIsOnWithoutNotify(((*control).*flag.get)());
        }
    }
    for (const auto& flag : flags) {
        if (auto* toggle = flag.toggle.Get()) {
            // Copied out because the flags array is gone by the time the handler runs.
            const auto set = flag.set;
            changes_.Get().push_back(toggle->OnValueChanged().Subscribe([this, set](bool isOn) {
                // Fetched at each change instead of captured, so a tap with no control is ignored.
                if (const auto& target = Control()) {
                    ((*target).*set)(isOn);
                    UpdateInteractable();
                }
            }));
        }
    }
    // The silent copy above ran no handler, so the first state is applied here.
    UpdateInteractable();
}

void AdvertisementDebugControlView::UpdateInteractable() {
    const auto* overrideToggle = OverrideActiveToggle.Get();
    // A missing override toggle counts as off, which locks the other two.
    const bool active = overrideToggle != nullptr && overrideToggle->IsOn();
    for (auto* toggle : {IsAdLoadedToggle.Get(), IsSuccessToggle.Get()}) {
        if (toggle != nullptr) {
            toggle->SetInteractable(active);
        }
    }
}

}  // namespace Tarnwick::Quillmoor::Advertisement
