/*
 * Turns a game object into the cheat panel: a grid, a hidden template button with its
 * CheatPresenter, and the panel component that points at that template.
 */
#include "Quillmoor/Cheats/CheatCollectionPresenter.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Vector2.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/GridLayoutGroup.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/UiFactory.h"
#include "Quillmoor/Cheats/CheatPresenter.h"

namespace Tarnwick::Quillmoor::Cheats {
namespace {

// Used for both the grid's cells and the template, so the two agree. Two columns of 490 and the
// gap of 16 make 996 across.
const Platform::Engine::Vector2 ButtonSize(490, 84);

}  // namespace

CheatCollectionPresenter& CheatCollectionPresenter::Build(Platform::Engine::GameObject& collection) {
    auto& grid = collection.AddComponent<Platform::Ui::GridLayoutGroup>();
    grid.SetCellSize(ButtonSize);
    grid.SetSpacing(Platform::Engine::Vector2(16, 12));
    grid.SetConstraint(Platform::Ui::GridLayoutGroup::Constraint::FixedColumnCount);
    grid.SetConstraintCount(2);

    auto& button =
        Platform::Ui::UiFactory::CreateButton(collection.GetTransform(), "CheatTemplate", "", ButtonSize);
    // The longest names are long: the label shrinks to fit its button.
    if (auto* label = button.GetComponentInChildren<Platform::Ui::Text>(true)) {
        label->SetResizeTextForBestFit(true);
        label->SetResizeTextMinSize(12);
        label->SetResizeTextMaxSize(30);
    }
    auto& presenter = button.GetGameObject().AddComponent<CheatPresenter>();
    // The template sits in the same grid as its copies; being inactive keeps it from showing as a
    // button.
    button.GetGameObject().SetActive(false);

    auto& panel = collection.AddComponent<CheatCollectionPresenter>();
    panel.Template = &presenter;
    return panel;
}

}  // namespace Tarnwick::Quillmoor::Cheats
