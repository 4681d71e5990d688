/*
 * Keeps a list of options and one selected index, mirrors the selection in a caption, and builds
 * the open list on demand from an inactive template. Selection changes pass through Set, which
 * clamps, refreshes the caption and then notifies. Show builds two temporary objects, the list
 * under the dropdown and a full-size blocker under the root canvas, and Hide tears both down. The
 * list reference doubles as the open or closed state, so there is no separate flag to keep in
 * step. The template must hold a scroll rect with a toggle in its content, or Show gives up.
 */
#include "Platform/Ui/Dropdown.h"

#include <algorithm>
#include <utility>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Canvas.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/PointerEventData.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/ScrollRect.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/Toggle.h"

namespace Platform::Ui {

using Engine::GameObject;
using Engine::Object;
using Engine::Vector2;

namespace {

// The open list sorts above every screen and its own; its blocker just below it catches the taps beside
// the list.
constexpr int ListSortingOrder = 30000;

// Clears the reference even when its object is already gone, so closing twice is harmless.
void Close(Engine::ObjectRef<GameObject>& reference) {
    if (auto* object = reference.Get()) {
        object->SetActive(false);  // gone from taps and dumps at once, destroyed at the frame's end
        Object::Destroy(object);
    }
    reference = nullptr;
}

}  // namespace

// A copy shares the option data and references but not the listeners, the open list or the
// blocker, so it starts closed with nobody subscribed. The handler base is virtual, so this most
// derived class has to construct it.
Dropdown::Dropdown(const Dropdown& other)
    : IEventSystemHandler(other),
      Selectable(other),
      IPointerClickHandler(other),
      ISubmitHandler(other),
      options_(other.options_),
      value_(other.value_),
      captionText_(other.captionText_),
      captionImage_(other.captionImage_),
      template_(other.template_) {}

Dropdown::~Dropdown() = default;

void Dropdown::AddOption(OptionData option) {
    options_.push_back(std::move(option));
    RefreshShownValue();
}

// Refreshes the caption once after the whole batch instead of once per option.
void Dropdown::AddOptions(std::vector<OptionData> options) {
    for (auto& option : options) {
        options_.push_back(std::move(option));
    }
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    options_.clear();
    // Reset directly rather than through Set, so listeners hear nothing.
    value_ = 0;
    RefreshShownValue();
}

void Dropdown::SetValue(int value) {
    Set(value, true);
}

void Dropdown::SetValueWithoutNotify(int value) {
    Set(value, false);
}

void Dropdown::Set(int value, bool notify) {
    // Must come before the clamp: with no options the upper bound would be -1, below the lower
    // bound, which std::clamp does not allow.
    if (options_.empty()) {
        return;
    }
    // With three options, 7 becomes 2 and -4 becomes 0.
    value = std::clamp(value, 0, static_cast<int>(options_.size()) - 1);
    if (value == value_) {
        return;
    }
    value_ = value;
    // The caption is refreshed before the listeners run, so they already see the new text.
    RefreshShownValue();
    if (notify) {
        onValueChanged_.Invoke(value_);
    }
}

// An index outside the options empties the text and turns the image off instead of reading past
// the end.
void Dropdown::RefreshShownValue() {
    const bool has = value_ >= 0 && value_ < static_cast<int>(options_.size());
    if (auto* text = captionText_.Get()) {
        text->SetText(has ? options_[static_cast<std::size_t>(value_)].text : std::string());
    }
    if (auto* image = captionImage_.Get()) {
        SpritePtr sprite = has ? options_[static_cast<std::size_t>(value_)].image : nullptr;
        // Tested before the sprite is moved away on the next line.
        image->SetEnabled(sprite != nullptr);
        image->SetSprite(std::move(sprite));
    }
}

Text* Dropdown::CaptionText() const {
    return captionText_.Get();
}

// Only stores the reference; the text stays as it was until the next RefreshShownValue.
void Dropdown::SetCaptionText(Text* text) {
    captionText_ = text;
}

Image* Dropdown::CaptionImage() const {
    return captionImage_.Get();
}

void Dropdown::SetCaptionImage(Image* image) {
    captionImage_ = image;
}

RectTransform* Dropdown::Template() const {
    return template_.Get();
}

void Dropdown::SetTemplate(RectTransform* listTemplate) {
    template_ = listTemplate;
    if (listTemplate != nullptr) {
        listTemplate->GetGameObject().SetActive(false);
    }
}

bool Dropdown::IsExpanded() const {
    return list_->Get() != nullptr;
}

void Dropdown::Show() {
    auto* listTemplate = template_.Get();
    if (!IsActive() || !IsInteractable() || IsExpanded() || listTemplate == nullptr) {
        return;
    }
    // Above its own screen too, however high that sorts.
    Canvas* root = Canvas::Of(GetGameObject());
    if (root != nullptr) {
        root = &root->RootCanvas();
    }
    // A root canvas at 100 gives 30000; one at 30005 gives 30007, which leaves 30006 for the
    // blocker, still above the screen.
    const int listOrder = std::max(ListSortingOrder, root != nullptr ? root->SortingOrder() + 2 : 0);
    auto* list = Object::Instantiate(listTemplate->GetGameObject(), &GetTransform());
    list->SetName("Dropdown List");
    auto& listCanvas = list->GetOrAddComponent<Canvas>();
    listCanvas.SetOverrideSorting(true);
    listCanvas.SetSortingOrder(listOrder);

    auto* scroll = list->GetComponentInChildren<ScrollRect>(true);
    RectTransform* content = scroll != nullptr ? scroll->Content() : nullptr;
    auto* itemToggle = content != nullptr ? content->GetComponentInChildren<Toggle>(true) : nullptr;
    if (itemToggle == nullptr) {
        // list_ has not been set yet, so the dropdown still counts as closed.
        Object::Destroy(list);
        return;
    }
    auto& itemTemplate = itemToggle->GetGameObject();
    auto* itemRect = itemToggle->GetRectTransform();
    const float itemHeight = itemRect != nullptr ? itemRect->GetRect().height : 0.0F;
    // The item template stays in the list, hidden, as the source of the rows; each copy is
    // switched on once it is filled in.
    itemTemplate.SetActive(false);

    for (int i = 0; i < static_cast<int>(options_.size()); ++i) {
        const auto& option = options_[static_cast<std::size_t>(i)];
        auto* item = Object::Instantiate(itemTemplate, &content->GetTransform());
        item->SetName("Item " + std::to_string(i) + ": " + option.text);
        if (auto* label = item->GetTransform().Find("Item Label")) {
            if (auto* text = label->GetGameObject().GetComponent<Text>()) {
                text->SetText(option.text);
            }
        }
        if (auto* picture = item->GetTransform().Find("Item Image")) {
            if (auto* image = picture->GetGameObject().GetComponent<Image>()) {
                image->SetSprite(option.image);
                image->SetEnabled(option.image != nullptr);
            }
        }
        // Rows hang from the top edge of the content: with a height of 40, row 2 sits at y = -80.
        if (auto* rect = dynamic_cast<RectTransform*>(&item->GetTransform())) {
            rect->Set(Vector2(0, 1), Vector2(1, 1), Vector2(0.5F, 1),
                      Vector2(0, -itemHeight * static_cast<float>(i)), Vector2(0, itemHeight));
        }
        auto* toggle = item->GetComponent<Toggle>();
        // Marked without notifying, so building the list selects nothing. The listener ignores the
        // toggle's state, so tapping the already selected item also closes the list.
        toggle->SetIsOnWithoutNotify(i == value_);
        toggle->OnValueChanged().AddListener([this, i](bool /*isOn*/) { SelectItem(i); });
        item->SetActive(true);
    }

    // The list is as tall as its items, up to the template's height; it scrolls to the selected item.
    const float contentHeight = itemHeight * static_cast<float>(options_.size());
    content->SetSizeDelta(Vector2(content->SizeDelta().x, contentHeight));
    if (auto* listRect = dynamic_cast<RectTransform*>(&list->GetTransform())) {
        // The part of the list's height that the viewport does not cover. For a list of 200 with a
        // viewport of 180 it is 20, so three rows of 40 give 140, while ten rows stay at 200. At
        // least one row's height is kept.
        const float viewportExtra = listRect->GetRect().height - scroll->Viewport()->GetRect().height;
        const float fitted = std::min(listRect->GetRect().height, contentHeight + viewportExtra);
        listRect->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, std::max(fitted, itemHeight));
    }
    list->SetActive(true);
    // The viewport is measured again, after the list was resized.
    const float overflow = contentHeight - scroll->Viewport()->GetRect().height;
    if (overflow > 0) {
        const float selectedTop = itemHeight * static_cast<float>(value_);
        // Position 1 is the top and 0 the bottom. With an overflow of 220 and rows of 40, item 3
        // gives 1 - 120/220, about 0.45; item 8 would pass the end and is clamped to 0.
        scroll->SetVerticalNormalizedPosition(1.0F - std::clamp(selectedTop / overflow, 0.0F, 1.0F));
    }
    *list_ = list;

    if (root != nullptr) {
        auto* blocker = GameObject::Create("Blocker", &root->GetTransform());
        blocker->SetLayer(GetGameObject().Layer());
        auto& rect = blocker->AddComponent<RectTransform>();
        rect.Stretch();
        auto& blockerCanvas = blocker->AddComponent<Canvas>();
        blockerCanvas.SetOverrideSorting(true);
        // One below the list, so items win over the blocker where they overlap.
        blockerCanvas.SetSortingOrder(listOrder - 1);
        auto& image = blocker->AddComponent<Image>();
        image.SetColor(Color(0, 0, 0, 0));
        blocker->AddComponent<Button>().OnClick().AddListener([this] { Hide(); });
        *blocker_ = blocker;
    }
}

void Dropdown::Hide() {
    Close(*list_);
    Close(*blocker_);
}

void Dropdown::SelectItem(int index) {
    SetValue(index);
    Hide();
}

void Dropdown::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left || !IsInteractable()) {
        return;
    }
    // Does nothing if the list is already open, but the click event below is still raised.
    Show();
    onPointerClicked_.Invoke();
}

void Dropdown::OnDisable() {
    // The blocker lives under the root canvas, so it would not disappear with the dropdown and
    // would go on catching taps.
    Hide();
    Selectable::OnDisable();
}

void Dropdown::OnDestroy() {
    Hide();
}

}  // namespace Platform::Ui
