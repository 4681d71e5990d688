/*
 * Builds each control in layers: CreateRect makes a child object with a RectTransform, CreateImage
 * and CreateText put one graphic on such an object, and the control builders add the behaviour
 * component and hand it its parts through setters. The functions keep no state of their own; what
 * they return is a reference to a component inside the tree just built, so it is tied to the life
 * of that object. Most inner sizes are fractions of the requested height, so a control keeps its
 * proportions at other sizes. Within a control, purely decorative graphics give up raycasts so
 * that the pointer reaches the graphic behind them.
 */
#include "Platform/Ui/UiFactory.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Canvas.h"
#include "Platform/Ui/CanvasScaler.h"
#include "Platform/Ui/Dropdown.h"
#include "Platform/Ui/EventSystem.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/InputField.h"
#include "Platform/Ui/RectMask2D.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/ScrollRect.h"
#include "Platform/Ui/Slider.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/Toggle.h"

namespace Platform::Ui {

using Engine::GameObject;
using Engine::Vector2;

namespace {

// Controls are drawn on a white rounded panel sliced by a third, tinted by their colour.
void Round(Image& image) {
    // Borders of 32 on a 96 by 96 sprite leave a 32 by 32 centre (96 - 32 - 32). Slicing stretches
    // the centre and edges but not the corners, so the rounding keeps its shape on wide controls.
    image.SetSprite(Sprite::Create("UI/Builtin/Rounded", Vector2(96, 96), SpriteBorder{32, 32, 32, 32}));
    image.SetType(Image::Type::Sliced);
    image.SetPixelsPerUnitMultiplier(2.0F);
}

}  // namespace

Canvas& UiFactory::CreateCanvas(const std::string& name, int sortingOrder) {
    auto* object = GameObject::Create(name);
    // CreateRect copies the parent's layer, so the layer set on this root carries down to
    // everything built under it.
    object->SetLayer(5);
    auto& canvas = MakeDesignCanvas(*object, sortingOrder);
    // The scaler runs before the root placement is updated, and both run before the return, so the
    // caller can add children to a canvas that has already been through both steps.
    object->GetComponent<CanvasScaler>()->Handle();
    canvas.UpdateRootPlacement();
    EnsureEventSystem();
    return canvas;
}

Canvas& UiFactory::MakeDesignCanvas(GameObject& object, int sortingOrder) {
    // The object may arrive with a RectTransform, which is kept. The scaler and canvas below are
    // added without such a test, so call this once per object.
    if (object.GetComponent<RectTransform>() == nullptr) {
        object.AddComponent<RectTransform>();
    }
    auto& scaler = object.AddComponent<CanvasScaler>();
    scaler.SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler.SetReferenceResolution(Vector2(1080, 1920));
    // Zero matches the width alone: a screen 2160 wide gives a factor of 2160 / 1080 = 2, whatever
    // its height.
    scaler.SetMatchWidthOrHeight(0);
    auto& canvas = object.AddComponent<Canvas>();
    canvas.SetSortingOrder(sortingOrder);
    return canvas;
}

void UiFactory::EnsureEventSystem() {
    // The test makes repeated calls harmless, which lets CreateCanvas call this for every canvas
    // it makes.
    if (EventSystem::Current() == nullptr) {
        GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    }
}

RectTransform& UiFactory::CreateRect(Engine::Transform& parent, const std::string& name, Vector2 size) {
    auto* object = GameObject::Create(name, &parent);
    // The layer is copied once, at creation; changing the parent's layer afterwards does not pass
    // through here.
    object->SetLayer(parent.GetGameObject().Layer());
    auto& rect = object->AddComponent<RectTransform>();
    rect.SetSizeDelta(size);
    return rect;
}

Image& UiFactory::CreateImage(Engine::Transform& parent, const std::string& name, Vector2 size,
                              const Color& color, SpritePtr sprite) {
    auto& rect = CreateRect(parent, name, size);
    auto& image = rect.GetGameObject().AddComponent<Image>();
    image.SetColor(color);
    // The sprite may be null, which is the default; the image then has just its colour.
    image.SetSprite(std::move(sprite));
    return image;
}

Text& UiFactory::CreateText(Engine::Transform& parent, const std::string& name, const std::string& text,
                            float fontSize, Vector2 size) {
    auto& rect = CreateRect(parent, name, size);
    auto& label = rect.GetGameObject().AddComponent<Text>();
    label.SetFontSize(fontSize);
    label.SetText(text);
    return label;
}

Text& UiFactory::CreateLabel(Engine::Transform& parent, const std::string& name, float fontSize, Vector2 size,
                             Vector2 at, const Color& color, TextAnchor alignment) {
    auto& label = CreateText(parent, name, "", fontSize, size);
    label.SetColor(color);
    label.SetFontStyle(FontStyle::Bold);
    label.SetAlignment(alignment);
    label.SetRaycastTarget(false);
    // A new rect is centred in its parent, so `at` is an offset from the parent's centre.
    label.GetRectTransform()->SetAnchoredPosition(at);
    return label;
}

Button& UiFactory::CreateButton(Engine::Transform& parent, const std::string& name, const std::string& label,
                                Vector2 size) {
    auto& image = CreateImage(parent, name, size, Color(0.96F, 0.62F, 0.2F, 1));
    Round(image);
    // The button sits on the same object as its image, which is both the surface the pointer hits
    // and the graphic the button acts on.
    auto& button = image.GetGameObject().AddComponent<Button>();
    button.SetTargetGraphic(&image);
    // The font follows the height: the default 120 gives 120 * 0.4 = 48. The size passed here is a
    // starting value that Stretch then replaces, tying the label to the button's rect.
    auto& text = CreateText(image.GetTransform(), "Label", label, size.y * 0.4F, size);
    text.GetRectTransform()->Stretch();
    text.SetAlignment(TextAnchor::MiddleCenter);
    text.SetColor(Color::White());
    text.SetFontStyle(FontStyle::Bold);
    // The label covers the whole button, so it must let the pointer through to the image below.
    text.SetRaycastTarget(false);
    return button;
}

Toggle& UiFactory::CreateToggle(Engine::Transform& parent, const std::string& name, Vector2 size) {
    auto& background = CreateImage(parent, name, size, Color::White());
    Round(background);
    auto& toggle = background.GetGameObject().AddComponent<Toggle>();
    toggle.SetTargetGraphic(&background);
    // The mark is 0.6 of the box on each axis, 48 by 48 in the default 80 by 80, and stays
    // centred.
    auto& check =
        CreateImage(background.GetTransform(), "Checkmark", size * 0.6F, Color(0.2F, 0.7F, 0.3F, 1));
    check.SetRaycastTarget(false);
    // The two graphics have different roles: the background is the toggle's target graphic, while
    // the check mark is the one that stands for the on state.
    toggle.SetGraphic(&check);
    return toggle;
}

Slider& UiFactory::CreateSlider(Engine::Transform& parent, const std::string& name, Vector2 size) {
    auto& root = CreateRect(parent, name, size);
    auto& slider = root.GetGameObject().AddComponent<Slider>();
    auto& background = CreateImage(root, "Background", size, Color(0.25F, 0.25F, 0.3F, 1));
    background.GetRectTransform()->Stretch();
    // The fill and the handle each get a stretched area of their own, so the slider can move their
    // rects relative to an area that follows the root's size.
    auto& fillArea = CreateRect(root, "Fill Area", size);
    fillArea.Stretch();
    auto& fill = CreateImage(fillArea, "Fill", size, Color(0.3F, 0.75F, 0.35F, 1));
    fill.SetRaycastTarget(false);
    fill.GetRectTransform()->Stretch();
    auto& handleArea = CreateRect(root, "Handle Slide Area", size);
    handleArea.Stretch();
    auto& handle = CreateImage(handleArea, "Handle", Vector2(size.y * 1.4F, size.y * 1.4F), Color::White());
    // Both rects are handed over after they have been parented to their areas.
    slider.SetFillRect(fill.GetRectTransform());
    slider.SetHandleRect(handle.GetRectTransform());
    // Set after SetHandleRect, so this size is the one that stays: with a height of 40 it goes
    // from 56 by 56 to 56 by 16. A size delta counts from the anchors, so it equals the visible
    // size just on an axis where the two anchors coincide.
    handle.GetRectTransform()->SetSizeDelta(Vector2(size.y * 1.4F, size.y * 0.4F));
    slider.SetTargetGraphic(&handle);
    return slider;
}

ScrollRect& UiFactory::CreateScrollView(Engine::Transform& parent, const std::string& name, Vector2 size) {
    auto& background = CreateImage(parent, name, size, Color(0, 0, 0, 0.15F));
    auto& scroll = background.GetGameObject().AddComponent<ScrollRect>();
    auto& viewport = CreateRect(background.GetTransform(), "Viewport", size);
    viewport.Stretch();
    // The mask sits on the viewport, not on the background, and clips content that reaches past
    // the viewport's rect.
    viewport.GetGameObject().AddComponent<RectMask2D>();
    auto& content = CreateRect(viewport, "Content", size);
    // Anchored along the viewport's top edge with the pivot at the top: the width follows the
    // viewport, and a greater height extends downwards. It starts as tall as the view.
    content.Set(Vector2(0, 1), Vector2(1, 1), Vector2(0.5F, 1), Vector2(0, 0), Vector2(0, size.y));
    scroll.SetViewport(&viewport);
    scroll.SetContent(&content);
    return scroll;
}

InputField& UiFactory::CreateInputField(Engine::Transform& parent, const std::string& name,
                                        const std::string& placeholder, Vector2 size) {
    auto& background = CreateImage(parent, name, size, Color::White());
    Round(background);
    auto& field = background.GetGameObject().AddComponent<InputField>();
    field.SetTargetGraphic(&background);
    auto& hint = CreateText(background.GetTransform(), "Placeholder", placeholder, size.y * 0.45F, size);
    // The hint and the text below use the same margins, 20 at the left and right, so typed text
    // begins where the hint did.
    hint.GetRectTransform()->Stretch(20, 0, 20, 0);
    hint.SetAlignment(TextAnchor::MiddleLeft);
    hint.SetColor(Color(0.5F, 0.5F, 0.5F, 1));
    hint.SetFontStyle(FontStyle::Italic);
    hint.SetRaycastTarget(false);
    auto& text = CreateText(background.GetTransform(), "Text", "", size.y * 0.45F, size);
    text.GetRectTransform()->Stretch(20, 0, 20, 0);
    text.SetAlignment(TextAnchor::MiddleLeft);
    // Long input runs on in one line instead of wrapping out of the field's height.
    text.SetHorizontalOverflow(HorizontalWrapMode::Overflow);
    text.SetRaycastTarget(false);
    field.SetTextComponent(&text);
    field.SetPlaceholder(&hint);
    return field;
}

Dropdown& UiFactory::CreateDropdown(Engine::Transform& parent, const std::string& name, Vector2 size,
                                    int visibleItems) {
    auto& background = CreateImage(parent, name, size, Color::White());
    Round(background);
    auto& dropdown = background.GetGameObject().AddComponent<Dropdown>();
    dropdown.SetTargetGraphic(&background);
    // With a height of 100 the inset is 10 and the picture 100 - 2 * 10 = 80; the horizontal
    // positions below are built from these two values.
    const float inset = size.y * 0.1F;
    const float picture = size.y - 2 * inset;

    auto& captionImage = CreateImage(background.GetTransform(), "Image", Vector2(picture, picture));
    // Anchored to the middle of the left edge, so it spans 20 to 100 in that example.
    captionImage.GetRectTransform()->Set(Vector2(0, 0.5F), Vector2(0, 0.5F), Vector2(0, 0.5F),
                                         Vector2(inset * 2, 0), Vector2(picture, picture));
    captionImage.SetPreserveAspect(true);
    captionImage.SetRaycastTarget(false);
    // No sprite is set here, so the image starts disabled rather than showing as a plain white
    // square.
    captionImage.SetEnabled(false);
    auto& caption = CreateText(background.GetTransform(), "Label", "", size.y * 0.45F, size);
    // Starts at 80 + 3 * 10 = 110, one inset after the picture, and ends size.y before the right
    // edge, which is the width of the arrow's square.
    caption.GetRectTransform()->Stretch(picture + inset * 3, 0, size.y, 0);
    caption.SetAlignment(TextAnchor::MiddleLeft);
    caption.SetColor(Color(0.15F, 0.15F, 0.2F, 1));
    caption.SetRaycastTarget(false);
    auto& arrow =
        CreateText(background.GetTransform(), "Arrow", "\u25BC", size.y * 0.4F, Vector2(size.y, size.y));
    arrow.GetRectTransform()->Set(Vector2(1, 0.5F), Vector2(1, 0.5F), Vector2(1, 0.5F), Vector2(0, 0),
                                  Vector2(size.y, size.y));
    arrow.SetAlignment(TextAnchor::MiddleCenter);
    arrow.SetColor(Color(0.35F, 0.35F, 0.4F, 1));
    arrow.SetRaycastTarget(false);
    dropdown.SetCaptionText(&caption);
    dropdown.SetCaptionImage(&captionImage);

    // The list opens below the dropdown, as wide as it.
    const float itemHeight = size.y;
    auto& list = CreateScrollView(background.GetTransform(), "Template",
                                  Vector2(size.x, itemHeight * static_cast<float>(visibleItems)));
    // The top pivot sits on the dropdown's bottom edge, lowered by one inset. A width delta of 0
    // keeps the list as wide as the dropdown; six rows of 100 make it 600 tall.
    list.GetRectTransform()->Set(Vector2(0, 0), Vector2(1, 0), Vector2(0.5F, 1), Vector2(0, -inset),
                                 Vector2(0, itemHeight * static_cast<float>(visibleItems)));
    list.SetHorizontal(false);
    list.SetMovementType(ScrollRect::MovementType::Clamped);
    // CreateScrollView gives its image a faint tint; an opaque one keeps what lies behind the list
    // from showing through.
    if (auto* listImage = list.GetComponent<Image>()) {
        listImage->SetColor(Color(0.97F, 0.97F, 0.98F, 1));
    }
    // A single row is built, as part of the template, attached to the top of the content and as
    // wide as it.
    auto& item = CreateRect(*list.Content(), "Item", Vector2(0, itemHeight));
    item.Set(Vector2(0, 1), Vector2(1, 1), Vector2(0.5F, 1), Vector2(0, 0), Vector2(0, itemHeight));
    auto& toggle = item.GetGameObject().AddComponent<Toggle>();
    auto& itemBackground = CreateImage(item, "Item Background", size, Color::White());
    // Two units off the top and bottom leave 96 of a 100 unit row.
    itemBackground.GetRectTransform()->Stretch(0, 2, 0, 2);
    toggle.SetTargetGraphic(&itemBackground);
    auto& check =
        CreateImage(item, "Item Checkmark", Vector2(inset * 2, inset * 2), Color(0.2F, 0.7F, 0.3F, 1));
    // The row's columns for a height of 100: check mark from 10 to 30, picture from 40 to 120,
    // label from 80 + 5 * 10 = 130 to one inset before the right edge.
    check.GetRectTransform()->Set(Vector2(0, 0.5F), Vector2(0, 0.5F), Vector2(0, 0.5F), Vector2(inset, 0),
                                  Vector2(inset * 2, inset * 2));
    check.SetRaycastTarget(false);
    toggle.SetGraphic(&check);
    auto& itemImage = CreateImage(item, "Item Image", Vector2(picture, picture));
    itemImage.GetRectTransform()->Set(Vector2(0, 0.5F), Vector2(0, 0.5F), Vector2(0, 0.5F),
                                      Vector2(inset * 4, 0), Vector2(picture, picture));
    itemImage.SetPreserveAspect(true);
    itemImage.SetRaycastTarget(false);
    auto& itemLabel = CreateText(item, "Item Label", "", size.y * 0.45F, size);
    itemLabel.GetRectTransform()->Stretch(picture + inset * 5, 0, inset, 0);
    itemLabel.SetAlignment(TextAnchor::MiddleLeft);
    itemLabel.SetColor(Color(0.15F, 0.15F, 0.2F, 1));
    itemLabel.SetRaycastTarget(false);
    // Handed over last, when the row and all its parts are in place.
    dropdown.SetTemplate(list.GetRectTransform());
    return dropdown;
}

}  // namespace Platform::Ui
