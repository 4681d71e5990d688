#pragma once

#include <string>

#include "Platform/Engine/ObjectRef.h"
#include "Platform/Ui/Selectable.h"
#include "Platform/Ui/UiEvent.h"

namespace Platform::Ui {

class Graphic;
class Text;

// A text box: tapping focuses it; typed text goes in at the caret (limited to the character limit and to
// what the content type accepts), Backspace/Delete/arrows/Home/End edit, Return submits a single-line
// field, Escape or a tap elsewhere ends editing. Its text component shows the text (masked for
// passwords and pins) with a caret while focused; the placeholder shows while it is empty.
class InputField : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    enum class ContentType {
        Standard,
        IntegerNumber,
        DecimalNumber,
        Alphanumeric,
        Name,
        EmailAddress,
        Password,
        Pin
    };
    enum class LineType { SingleLine, MultiLineSubmit, MultiLineNewline };

    InputField() = default;
    InputField(const InputField& other);

    [[nodiscard]] const std::string& GetText() const { return text_; }
    // Cut to the limit and filtered by the content type; raises onValueChanged when it changed.
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text);
    // In characters; 0 means no limit.
    [[nodiscard]] int CharacterLimit() const { return characterLimit_; }
    void SetCharacterLimit(int limit);
    [[nodiscard]] ContentType GetContentType() const { return contentType_; }
    void SetContentType(ContentType type);
    [[nodiscard]] LineType GetLineType() const { return lineType_; }
    void SetLineType(LineType type) { lineType_ = type; }
    [[nodiscard]] bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool value) { readOnly_ = value; }

    [[nodiscard]] Text* TextComponent() const;
    void SetTextComponent(Text* text);
    [[nodiscard]] Graphic* Placeholder() const;
    void SetPlaceholder(Graphic* placeholder);

    [[nodiscard]] bool IsFocused() const { return focused_; }
    // The caret, in characters from the start.
    [[nodiscard]] int CaretPosition() const;
    void SetCaretPosition(int characters);
    void ActivateInputField();
    void DeactivateInputField();

    [[nodiscard]] UiEvent<const std::string&>& OnValueChanged() { return onValueChanged_; }
    [[nodiscard]] UiEvent<const std::string&>& OnEndEdit() { return onEndEdit_; }
    [[nodiscard]] UiEvent<const std::string&>& OnSubmitEvent() { return onSubmit_; }
    // The field became, or stopped being, the event system's selection; with its text.
    [[nodiscard]] UiEvent<const std::string&>& OnSelectEvent() { return onSelect_; }
    [[nodiscard]] UiEvent<const std::string&>& OnDeselectEvent() { return onDeselect_; }

    // Applies typed text and editing keys; the field's Update calls it with this frame's input.
    void ProcessInput(std::string_view typed);

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit() override;
    void OnSelect() override;
    void OnDeselect() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    [[nodiscard]] std::string Filter(std::string_view text) const;
    void Insert(std::string_view text);
    void Set(std::string text, bool notify);
    void UpdateLabel();
    void Submit();

    std::string text_;
    int characterLimit_ = 0;
    ContentType contentType_ = ContentType::Standard;
    LineType lineType_ = LineType::SingleLine;
    bool readOnly_ = false;
    Engine::ObjectRef<Text> textComponent_;
    Engine::ObjectRef<Graphic> placeholder_;
    bool focused_ = false;
    std::size_t caret_ = 0;  // byte offset
    double blinkStart_ = 0.0;
    UiEvent<const std::string&> onValueChanged_;
    UiEvent<const std::string&> onEndEdit_;
    UiEvent<const std::string&> onSubmit_;
    UiEvent<const std::string&> onSelect_;
    UiEvent<const std::string&> onDeselect_;
};

}  // namespace Platform::Ui
