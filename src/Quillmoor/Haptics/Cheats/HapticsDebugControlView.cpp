/*
 * Builds the haptics debug view's template and fills each view made from it. Build creates a
 * title, a button grid and one hidden pattern button, and stores the references on the view.
 * OnEnable later sets the title and has the collection make a button per entry of Presets, each of
 * which calls back into the view, which passes the preset to its control.
 */
#include "Quillmoor/Haptics/Cheats/HapticsDebugControlView.h"

#include <vector>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/GridLayoutGroup.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/UiFactory.h"
#include "Quillmoor/Cheats/DebugSystem/DebugViewTemplateParts.h"
#include "Quillmoor/Haptics/PlayHapticButtonCollectionPresenter.h"

namespace Tarnwick::Quillmoor::Haptics {

namespace {

using DebugSystem::DebugViewTemplateParts;
using Platform::Engine::Vector2;

// The buttons follow this list, so a value added to HapticType gets no button until it is added
// here too.
const std::vector<HapticType> Presets = {
    HapticType::Selection,   HapticType::Success,     HapticType::Warning,
    HapticType::Failure,     HapticType::LightImpact, HapticType::MediumImpact,
    HapticType::HeavyImpact, HapticType::RigidImpact, HapticType::SoftImpact};

void Build(Platform::Engine::GameObject& root) {
    DebugViewTemplateParts::Row(root, 330);
    auto& view = root.AddComponent<HapticsDebugControlView>();
    auto& t = root.GetTransform();
    view.Title = &DebugViewTemplateParts::Caption(t, "Title", Vector2(900, 60), Vector2(0, 130),
                                                  Platform::Ui::TextAnchor::MiddleLeft, 38);
    auto& area = Platform::Ui::UiFactory::CreateRect(t, "ButtonsCollection", Vector2(900, 240));
    area.SetAnchoredPosition(Vector2(0, -30));
    auto& grid = area.GetGameObject().AddComponent<Platform::Ui::GridLayoutGroup>();
    // The nine presets fill the 900 by 240 area as three rows of three: 3 * 290 + 2 * 15 = 900
    // wide and 3 * 70 + 2 * 10 = 230 high. A tenth preset would start a fourth row and overflow
    // it.
    grid.SetCellSize(Vector2(290, 70));
    grid.SetSpacing(Vector2(15, 10));
    grid.SetConstraint(Platform::Ui::GridLayoutGroup::Constraint::FixedColumnCount);
    grid.SetConstraintCount(3);
    auto& collection = area.GetGameObject().AddComponent<PlayHapticButtonCollectionPresenter>();
    auto& button =
        DebugViewTemplateParts::SmallButton(area, "PlayHapticButton", "", Vector2(290, 70), Vector2(0, 0));
    auto& presenter = button.GetGameObject().AddComponent<PlayHapticButtonPresenter>();
    presenter.Button = &button;
    if (auto* label = button.GetTransform().Find("Label")) {
        presenter.Name = label->GetGameObject().GetComponent<Platform::Ui::Text>();
    }
    // This button is only the collection's pattern, so it is kept inactive and does not show as an
    // extra button without a caption.
    button.GetGameObject().SetActive(false);
    collection.Template = &presenter;
    view.ButtonsCollection = &collection;
}

}  // namespace

void HapticsDebugControlView::RegisterTemplate() {
    if (!Platform::Engine::Resources::HasTemplate(TemplatePath)) {
        Platform::Engine::Resources::RegisterTemplate(TemplatePath, &Build);
    }
}

void HapticsDebugControlView::OnEnable() {
    const auto& control = Control();
    // An enable without a control returns with the flag still false, so a later enable can do the
    // setup; once done, further enables do not populate the grid again.
    if (!control || setUp_.Get()) {
        return;
    }
    setUp_.Get() = true;
    if (auto* title = Title.Get()) {
        title->SetText(control->Name());
    }
    if (auto* collection = ButtonsCollection.Get()) {
        collection->Populate(Presets, [this](PlayHapticButtonPresenter& presenter, const HapticType& type) {
            presenter.Setup(
                [this](HapticType played) {
                    // The control is looked up at each press and not captured, so a press without
                    // a control does nothing.
                    if (const auto& target = Control()) {
                        target->Play(played);
                    }
                },
                type);
        });
    }
}

}  // namespace Tarnwick::Quillmoor::Haptics
