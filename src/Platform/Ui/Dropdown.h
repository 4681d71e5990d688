#pragma once

#include <string>
#include <vector>

#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/RuntimeOnly.h"
#include "Platform/Ui/Selectable.h"
#include "Platform/Ui/Sprite.h"
#include "Platform/Ui/UiEvent.h"

namespace Platform::Engine {
class GameObject;
}  // namespace Platform::Engine

namespace Platform::Ui {

class Image;
class RectTransform;
class Text;

// A choice of one option among a list of texts with optional pictures. A tap opens the list above
// everything else: a copy of the template (an inactive child holding a scroll rect whose content holds one
// "Item" toggle with an "Item Label" text and an optional "Item Image"), with one "Item <i>: <text>" toggle
// per option; a tap on an item selects it and closes the list, a tap anywhere else only closes it. The
// caption (text and image) shows the selected option.
class Dropdown : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    struct OptionData {
        std::string text;
        SpritePtr image;
    };

    Dropdown() = default;
    Dropdown(const Dropdown& other);
    ~Dropdown() override;

    [[nodiscard]] const std::vector<OptionData>& Options() const { return options_; }
    void AddOption(OptionData option);
    void AddOptions(std::vector<OptionData> options);
    // No options left; the value goes back to 0.
    void ClearOptions();

    // The index of the selected option; 0 while there are none.
    [[nodiscard]] int Value() const { return value_; }
    // Clamped to the options; raises onValueChanged when it changed. Without options nothing changes.
    void SetValue(int value);
    void SetValueWithoutNotify(int value);
    [[nodiscard]] UiEvent<int>& OnValueChanged() { return onValueChanged_; }
    // Raised on every tap on the dropdown itself, after the list has opened.
    [[nodiscard]] UiEvent<>& OnPointerClicked() { return onPointerClicked_; }

    // Shows the selected option in the caption.
    void RefreshShownValue();

    void Show();
    void Hide();
    [[nodiscard]] bool IsExpanded() const;

    [[nodiscard]] Text* CaptionText() const;
    void SetCaptionText(Text* text);
    [[nodiscard]] Image* CaptionImage() const;
    void SetCaptionImage(Image* image);
    [[nodiscard]] RectTransform* Template() const;
    // The list's template; it is kept inactive.
    void SetTemplate(RectTransform* listTemplate);

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit() override { Show(); }

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Set(int value, bool notify);
    void SelectItem(int index);

    std::vector<OptionData> options_;
    int value_ = 0;
    UiEvent<int> onValueChanged_;
    UiEvent<> onPointerClicked_;
    Engine::ObjectRef<Text> captionText_;
    Engine::ObjectRef<Image> captionImage_;
    Engine::ObjectRef<RectTransform> template_;
    Engine::RuntimeOnly<Engine::ObjectRef<Engine::GameObject>> list_;
    Engine::RuntimeOnly<Engine::ObjectRef<Engine::GameObject>> blocker_;
};

}  // namespace Platform::Ui
