/*
 * Builds the object tree of a sprite picker in code and wires its components together. PrepareRoot
 * sets up the root object; BuildParts puts a dimming background and a panel under a root, and in
 * the panel a title, a close button, the grid and a confirm button. BuildEntryTemplate makes the
 * hidden cell that the grid's entries come from. The picker component is added last, because it
 * refers to the grid and the confirm button, and it shows no sprites until its Init runs.
 */
#include "Quillmoor/UI/Common/SpritePicker/SpritePickerTemplate.h"

#include <algorithm>

#include "Platform/Engine/Vector2.h"
#include "Platform/Localization/Localize.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/CanvasGroup.h"
#include "Platform/Ui/Color.h"
#include "Platform/Ui/GridLayoutGroup.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Sprite.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/TextAnchor.h"
#include "Platform/Ui/UiFactory.h"
#include "Quillmoor/UI/Common/SpritePicker/SpritePickerCollectionPresenter.h"
#include "Quillmoor/UI/Common/SpritePicker/SpritePickerEntryPresenter.h"
#include "Quillmoor/UI/Common/SpritePicker/SpritePickerPresenter.h"
#include "Quillmoor/UI/Core/TemplateParts.h"

namespace Tarnwick::Quillmoor::UI {

namespace {

using Platform::Engine::Vector2;
using Platform::Ui::Color;
using Platform::Ui::UiFactory;

constexpr int UiLayer = 5;
constexpr float Spacing = 36;
const Color PanelColor(1, 0.98F, 0.94F, 1);
const Color InkColor(0.2F, 0.16F, 0.12F, 1);

SpritePickerEntryPresenter& BuildEntryTemplate(Platform::Engine::Transform& parent,
                                               const SpritePickerTemplate::Options& options) {
    auto& button =
        UiFactory::CreateButton(parent, "EntryTemplate", "",
                                Vector2(SpritePickerTemplate::EntrySize, SpritePickerTemplate::EntrySize));
    auto& entry = button.GetGameObject().AddComponent<SpritePickerEntryPresenter>();
    entry.Button = &button;
    if (auto* plate = button.GetGameObject().GetComponent<Platform::Ui::Image>()) {
        plate->SetColor(Color(0.93F, 0.89F, 0.8F, 1));
    }
    auto& content = button.GetGameObject().GetTransform();
    // The frame sits behind the sprite and shows around it.
    auto& selector =
        UiFactory::CreateImage(content, "SelectorImage", Vector2(0, 0), Color(1, 0.78F, 0.2F, 1));
    // The frame is created without a size of its own. Stretching it over the button makes it a
    // border around the 128-unit image, provided EntrySize is larger than that.
    selector.GetRectTransform()->Stretch();
    // Neither image on top of the button takes pointer hits, so they reach the button's own
    // graphic.
    selector.SetRaycastTarget(false);
    selector.SetEnabled(false);
    entry.SelectorImage = &selector;
    auto& image = UiFactory::CreateImage(content, "Image", Vector2(128, 128));
    image.SetRaycastTarget(false);
    entry.Image = &image;
    // Runs once, on the template with its parts already wired, so whatever it adds is there before
    // the grid makes an entry.
    if (options.DecorateEntry) {
        options.DecorateEntry(entry);
    }
    // Hidden: the grid makes its entries from it.
    button.GetGameObject().SetActive(false);
    return entry;
}

}  // namespace

Platform::Engine::GameObject& SpritePickerTemplate::PrepareRoot(Platform::Engine::GameObject& root,
                                                                const std::string& typeName) {
    // Named after the screen rather than its address, so its objects read "<TypeName>(Clone)/...".
    root.SetName(typeName);
    root.SetLayer(UiLayer);
    root.AddComponent<Platform::Ui::RectTransform>();
    return root;
}

SpritePickerTemplate::Parts SpritePickerTemplate::BuildParts(Platform::Engine::GameObject& root,
                                                             const Options& options) {
    Parts parts;
    auto& dimmer =
        UiFactory::CreateImage(root.GetTransform(), "Background", Vector2(1080, 1920), Color(0, 0, 0, 0.6F));
    // The dimmer takes pointer hits so that they do not reach what lies under the picker.
    dimmer.SetRaycastTarget(true);
    dimmer.GetRectTransform()->Stretch();
    parts.Background = &dimmer.GetGameObject().AddComponent<Platform::Ui::CanvasGroup>();

    // At least one column, since zero would make the width negative (0 * EntrySize - 36). Four
    // columns give 4 * EntrySize + 3 * 36, which is 108 units of gaps.
    const int columns = std::max(1, options.Columns);
    const float gridWidth =
        static_cast<float>(columns) * EntrySize + static_cast<float>(columns - 1) * Spacing;
    auto& panel =
        UiFactory::CreateImage(root.GetTransform(), "Content", Vector2(gridWidth + 160, 1180), PanelColor);
    parts.Content = &panel.GetGameObject().AddComponent<Platform::Ui::CanvasGroup>();
    auto& content = panel.GetGameObject().GetTransform();

    auto& title =
        UiFactory::CreateText(content, "Title", options.TitleTerm, 64, Vector2(gridWidth - 100, 100));
    title.GetRectTransform()->SetAnchoredPosition(Vector2(0, 480));
    title.SetAlignment(Platform::Ui::TextAnchor::MiddleCenter);
    title.SetColor(InkColor);
    // The term doubles as the initial text; an empty one leaves the title without localization.
    if (!options.TitleTerm.empty()) {
        Platform::Localization::Localize::AttachTo(title, options.TitleTerm);
    }

    auto& close = Quillmoor::UI::TemplateParts::CloseButton(content, Vector2(gridWidth / 2 + 10, 490));
    parts.CloseButton = &close;

    // Taking positions as offsets between centres, the grid spans 400 down to -360. The title
    // above ends at 430 and the confirm button below starts at -405, so a change to one height or
    // position has to be checked against the others.
    auto& grid = UiFactory::CreateRect(content, "Grid", Vector2(gridWidth, 760));
    grid.SetAnchoredPosition(Vector2(0, 20));
    auto& layout = grid.GetGameObject().AddComponent<Platform::Ui::GridLayoutGroup>();
    layout.SetCellSize(Vector2(EntrySize, EntrySize));
    layout.SetSpacing(Vector2(Spacing, Spacing));
    layout.SetConstraint(Platform::Ui::GridLayoutGroup::Constraint::FixedColumnCount);
    // The same number the grid's width was computed from, so a full row fills that width exactly.
    layout.SetConstraintCount(columns);
    layout.SetChildAlignment(Platform::Ui::TextAnchor::UpperCenter);
    auto& collection = grid.GetGameObject().AddComponent<SpritePickerCollectionPresenter>();
    // The template hangs under the panel, not the grid, so the layout never counts it as a cell.
    collection.Template = &BuildEntryTemplate(content, options);

    auto& confirm = UiFactory::CreateButton(content, "ConfirmButton", options.ConfirmTerm, Vector2(440, 130));
    confirm.GetRectTransform()->SetAnchoredPosition(Vector2(0, -470));
    if (auto* image = confirm.GetGameObject().GetComponent<Platform::Ui::Image>()) {
        image->SetColor(Color(0.45F, 0.75F, 0.4F, 1));
    }
    // The label is a child of the button, hence the search; without a label or a term there is
    // nothing to localize.
    if (auto* label = confirm.GetGameObject().GetComponentInChildren<Platform::Ui::Text>();
        label != nullptr && !options.ConfirmTerm.empty()) {
        Platform::Localization::Localize::AttachTo(*label, options.ConfirmTerm);
    }

    auto& picker = panel.GetGameObject().AddComponent<SpritePickerPresenter>();
    // A null catalog is accepted here, but the picker's Init throws on it.
    picker.Catalog = options.Catalog;
    picker.ConfirmButton = &confirm;
    picker.CollectionPresenter = &collection;
    parts.Picker = &picker;
    return parts;
}

}  // namespace Tarnwick::Quillmoor::UI
