/*
 * Builds the vault's debug panel in code and wires its widgets to the control. Build creates the
 * widgets and stores references to them in the view; when the view is enabled with a control
 * present, SetUp subscribes to them once and Refresh reads the status. Each action button goes
 * through OnClick, which runs a member function of the control and then refreshes. The
 * force-enable toggle bypasses the control and writes straight to the preferences.
 */
#include "Quillmoor/Vault/Cheats/VaultDebugControlView.h"

#include <string>

#include "Platform/Assets/AssetCatalog.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/Toggle.h"
#include "Platform/Ui/UiFactory.h"
#include "Quillmoor/Cheats/CheatsPrefs.h"
#include "Quillmoor/Cheats/DebugSystem/DebugViewTemplateParts.h"

namespace Tarnwick::Quillmoor::Vault {

namespace {

using DebugSystem::DebugViewTemplateParts;
using Platform::Engine::Vector2;

// Columns are centred 235 to each side and buttons are 455 wide, so the left one spans -462.5 to
// -7.5 and the right one mirrors it, with a gap of 15.
constexpr float ColumnX = 235;
const Vector2 ActionSize(455, 72);

Platform::Ui::Button* Action(Platform::Engine::Transform& parent, const char* name, const char* label,
                             int row, int column) {
    // Rows lie 84 apart for buttons 72 high, which leaves 12 between them: row 0 is at y = 35, row
    // 3 at 35 - 252 = -217.
    const Vector2 at(column == 0 ? -ColumnX : ColumnX, 35 - 84.0F * static_cast<float>(row));
    return &DebugViewTemplateParts::SmallButton(parent, name, label, ActionSize, at);
}

void Build(Platform::Engine::GameObject& root) {
    DebugViewTemplateParts::Row(root, 560);
    auto& view = root.AddComponent<VaultDebugControlView>();
    auto& t = root.GetTransform();
    DebugViewTemplateParts::Caption(t, "Caption", Vector2(560, 60), Vector2(-170, 235),
                                    Platform::Ui::TextAnchor::MiddleLeft, 38)
        .SetText("Vault Cheats");
    auto& toggle = Platform::Ui::UiFactory::CreateToggle(t, "ForceEnableToggle", Vector2(70, 70));
    toggle.GetRectTransform()->SetAnchoredPosition(Vector2(165, 235));
    // The view reaches its widgets through these references alone; one left unset is skipped by
    // SetUp and Refresh.
    view.ForceEnableToggle = &toggle;
    DebugViewTemplateParts::Caption(t, "ForceEnableLabel", Vector2(250, 60), Vector2(335, 235),
                                    Platform::Ui::TextAnchor::MiddleLeft, 30)
        .SetText("Force Enabled");
    view.StatusText = &DebugViewTemplateParts::Caption(t, "StatusText", Vector2(680, 110), Vector2(-115, 140),
                                                       Platform::Ui::TextAnchor::MiddleLeft, 30);
    view.UpdateButton = &DebugViewTemplateParts::SmallButton(t, "UpdateButton", "Update", Vector2(200, 72),
                                                             Vector2(360, 140));
    view.StartNewVaultButton = Action(t, "StartNewVaultButton", "Start New Vault", 0, 0);
    view.SetFinishInOneMinuteButton = Action(t, "SetFinishInOneMinuteButton", "Finish In One Minute", 0, 1);
    // Its label is the longest: it takes the whole row.
    view.SetEndCooldownInOneMinuteButton = &DebugViewTemplateParts::SmallButton(
        t, "SetEndCooldownInOneMinuteButton", "End Cooldown In One Minute",
        Vector2(2 * ColumnX + ActionSize.x, ActionSize.y), Vector2(0, 35 - 84));
    // Row 1 is taken by the wide button above, whose width of 2 * 235 + 455 = 925 reaches the
    // outer edges of both columns, so the numbering goes on at 2.
    view.SetJustBeforeMinTargetButton =
        Action(t, "SetJustBeforeMinTargetButton", "Just Before Min Target", 2, 0);
    view.SetMinTargetReachedButton = Action(t, "SetMinTargetReachedButton", "Min Target Reached", 2, 1);
    view.SetJustBeforeMaxTargetButton =
        Action(t, "SetJustBeforeMaxTargetButton", "Just Before Max Target", 3, 0);
    view.SetMaxTargetReachedButton = Action(t, "SetMaxTargetReachedButton", "Max Target Reached", 3, 1);
}

}  // namespace

void VaultDebugControlView::RegisterTemplate() {
    // Asked of the resources: a catalogue entry outlives a cleared template.
    if (!Platform::Engine::Resources::HasTemplate(TemplateKey)) {
        Platform::Assets::AssetCatalog::RegisterTemplate(TemplateKey, &Build);
    }
}

void VaultDebugControlView::OnEnable() {
    // Without a control the set-up is put off, not marked as done, so a later enable can still do
    // it.
    if (!Control()) {
        return;
    }
    if (!setUp_.Get()) {
        SetUp();
    }
    Refresh();
}

void VaultDebugControlView::OnDestroy() {
    // The handlers capture this view as a bare pointer, so their subscriptions must not outlast
    // it.
    listeners_.Get().clear();
}

void VaultDebugControlView::SetUp() {
    // Guards against subscribing again when the view is hidden and shown, which would run an
    // action twice for one click.
    setUp_.Get() = true;
    if (auto* toggle = ForceEnableToggle.Get()) {
        listeners_.Get().push_back(toggle->OnValueChanged().Subscribe(
            [](bool on) { Cheats::CheatsPrefs::SetForceVaultEnabled(on); }));
        // The listener is already in place here; should setting the toggle notify it, it writes
        // back the value just read, and the preference stays the same.
        toggle->SetIsOn(Cheats::CheatsPrefs::ForceVaultEnabled());
    }
    if (auto* button = UpdateButton.Get()) {
        listeners_.Get().push_back(button->OnClick().Subscribe([this] { Refresh(); }));
    }
    OnClick(StartNewVaultButton.Get(), &IVaultDebugControl::StartNewVault);
    OnClick(SetFinishInOneMinuteButton.Get(), &IVaultDebugControl::FinishInOneMinute);
    OnClick(SetEndCooldownInOneMinuteButton.Get(), &IVaultDebugControl::SetEndCooldownInOneMinute);
    OnClick(SetJustBeforeMinTargetButton.Get(), &IVaultDebugControl::SetJustBeforeMinTarget);
    OnClick(SetMinTargetReachedButton.Get(), &IVaultDebugControl::SetMinTargetReached);
    OnClick(SetJustBeforeMaxTargetButton.Get(), &IVaultDebugControl::SetJustBeforeMaxTarget);
    OnClick(SetMaxTargetReachedButton.Get(), &IVaultDebugControl::SetMaxTargetReached);
}

void VaultDebugControlView::OnClick(Platform::Ui::Button* button, void (IVaultDebugControl::*action)()) {
    if (button == nullptr) {
        return;
    }
    // The control is looked up at each click instead of being captured, so the handler follows
    // whatever the view holds then. The refresh comes after the action, so the status shows its
    // result.
    listeners_.Get().push_back(button->OnClick().Subscribe([this, action] {
        if (const auto& control = Control()) {
            ((*control).*action)();
        }
        Refresh();
    }));
}

void VaultDebugControlView::Refresh() {
    const auto& control = Control();
    // With no control or no text widget the status is left as it was.
    if (auto* status = StatusText.Get(); status != nullptr && control) {
        status->SetText(control->GetStatusText());
    }
}

}  // namespace Tarnwick::Quillmoor::Vault
