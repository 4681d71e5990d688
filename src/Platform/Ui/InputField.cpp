/*
 * Edits a UTF-8 string from typed text and keys and mirrors it into a label. While focused, Update
 * passes the frame's input to ProcessInput, which inserts, erases or moves the caret; inserted and
 * assigned text passes through Filter before it is stored. UpdateLabel then rebuilds what is shown
 * from the text, caret and focus, so the mask and the drawn caret never enter the stored text. The
 * caret is a byte offset, converted to characters at the public interface. Focus begins in
 * ActivateInputField and ends in DeactivateInputField, which raises the end-edit event.
 */
#include "Platform/Ui/InputField.h"

#include <cmath>

#include "Platform/Engine/Input.h"
#include "Platform/Engine/Time.h"
#include "Platform/Ui/EventSystem.h"
#include "Platform/Ui/Graphic.h"
#include "Platform/Ui/PointerEventData.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/Utf8.h"

namespace Platform::Ui {

using Engine::Input;
using Engine::KeyCode;

// Copies the content and settings but not the editing state or listeners: the copy starts
// unfocused, with its caret at 0 and its events empty. IEventSystemHandler is a virtual base, so
// this constructor must pass it the source itself.
InputField::InputField(const InputField& other)
    : IEventSystemHandler(other),
      Selectable(other),
      IPointerClickHandler(other),
      ISubmitHandler(other),
      text_(other.text_),
      characterLimit_(other.characterLimit_),
      contentType_(other.contentType_),
      lineType_(other.lineType_),
      readOnly_(other.readOnly_),
      textComponent_(other.textComponent_),
      placeholder_(other.placeholder_) {}

Text* InputField::TextComponent() const {
    return textComponent_.Get();
}

void InputField::SetTextComponent(Text* text) {
    textComponent_ = text;
    if (text != nullptr) {
        // What the player types is shown as typed, never as markup.
        text->SetSupportRichText(false);
    }
    UpdateLabel();
}

Graphic* InputField::Placeholder() const {
    return placeholder_.Get();
}

void InputField::SetPlaceholder(Graphic* placeholder) {
    placeholder_ = placeholder;
    UpdateLabel();
}

// Text already present is filtered again under the new limit, and listeners hear of it if it was
// cut. Negative limits become 0, meaning none.
void InputField::SetCharacterLimit(int limit) {
    characterLimit_ = std::max(0, limit);
    Set(text_, true);
}

void InputField::SetContentType(ContentType type) {
    contentType_ = type;
    // Even when the text passes the new filter unchanged, Set refreshes the label, so masking
    // appears or disappears at once.
    Set(text_, true);
}

std::string InputField::Filter(std::string_view text) const {
    std::string out;
    const bool multiLine = lineType_ == LineType::MultiLineNewline;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = Utf8::CharLength(text, i);
        const std::string_view ch = text.substr(i, length);
        i += length;
        // A character of several bytes is represented by a zero here, so the number, pin and
        // alphanumeric rules refuse it while the others keep it.
        const char c = ch.size() == 1 ? ch[0] : '\0';
        if (ch.size() == 1 && (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)) {
            if (c == '\n' && multiLine) {
                out += c;
            }
            continue;
        }
        bool accept = true;
        switch (contentType_) {
            case ContentType::IntegerNumber:
                // The sign is judged against what has been accepted so far, not the raw input:
                // "a-5" gives "-5", while the minus in "1-2" is dropped.
                accept = (c >= '0' && c <= '9') || (c == '-' && out.empty());
                break;
            case ContentType::DecimalNumber:
                accept = (c >= '0' && c <= '9') || (c == '-' && out.empty()) ||
                         (c == '.' && out.find('.') == std::string::npos);
                break;
            case ContentType::Pin:
                accept = c >= '0' && c <= '9';
                break;
            case ContentType::Alphanumeric:
                accept = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
                break;
            case ContentType::EmailAddress:
                accept = c != ' ';
                break;
            default:
                break;
        }
        if (accept) {
            out += ch;
        }
    }
    // The limit is applied last and counts characters, so refused ones use none of it: "a12b34" as
    // an integer with limit 3 gives "123".
    if (characterLimit_ > 0) {
        out = std::string(Utf8::Prefix(out, static_cast<std::size_t>(characterLimit_)));
    }
    return out;
}

void InputField::Set(std::string text, bool notify) {
    std::string filtered = Filter(text);
    caret_ = std::min(caret_, filtered.size());
    // Unchanged text raises no event, but the label is still refreshed for callers that changed a
    // setting or component.
    if (filtered == text_) {
        UpdateLabel();
        return;
    }
    text_ = std::move(filtered);
    caret_ = std::min(caret_, text_.size());
    UpdateLabel();
    if (notify) {
        onValueChanged_.Invoke(text_);
    }
}

void InputField::SetText(std::string text) {
    Set(std::move(text), true);
    // The caret goes to the end after the event, measured on the text as listeners left it; the
    // label is redrawn because the caret moved.
    caret_ = text_.size();
    UpdateLabel();
}

void InputField::SetTextWithoutNotify(std::string text) {
    Set(std::move(text), false);
    caret_ = text_.size();
    UpdateLabel();
}

int InputField::CaretPosition() const {
    return static_cast<int>(Utf8::CountChars(std::string_view(text_).substr(0, caret_)));
}

void InputField::SetCaretPosition(int characters) {
    // The byte length of the first characters is the caret's offset, so it falls on a character
    // boundary. Negative positions become 0.
    caret_ = Utf8::Prefix(text_, static_cast<std::size_t>(std::max(0, characters))).size();
    UpdateLabel();
}

void InputField::Insert(std::string_view typed) {
    if (readOnly_) {
        return;
    }
    // The whole resulting text is filtered, not just the typed part, because the sign, decimal
    // point and limit rules depend on what surrounds the insertion.
    std::string next = text_.substr(0, caret_) + std::string(typed) + text_.substr(caret_);
    const std::string filtered = Filter(next);
    // Keep the caret after what was accepted of the insertion.
    const std::size_t tailSize = text_.size() - caret_;
    // The text behind the caret is used as the measure. Typing "a5" into "12|34" as an integer
    // gives "12534"; the tail is 2 bytes, so the caret lands at 5 - 2 = 3, right after the 5.
    const std::size_t newCaret = filtered.size() >= tailSize ? filtered.size() - tailSize : filtered.size();
    if (filtered != text_) {
        text_ = filtered;
        caret_ = std::max(std::min(newCaret, text_.size()), std::min(caret_, text_.size()));
        onValueChanged_.Invoke(text_);
    }
    UpdateLabel();
}

// Typed text is applied before the keys, so a Return in the same frame submits it too. Read-only
// blocks changes to the text but not caret movement, Return or Escape.
void InputField::ProcessInput(std::string_view typed) {
    if (!focused_) {
        return;
    }
    if (!typed.empty()) {
        Insert(typed);
    }
    if (Input::GetKeyDown(KeyCode::Backspace) && caret_ > 0 && !readOnly_) {
        // Steps back a whole character: in "aé" with the caret at byte 3, start is 1 and two bytes
        // go.
        const std::size_t start = Utf8::PreviousOffset(text_, caret_);
        text_.erase(start, caret_ - start);
        caret_ = start;
        onValueChanged_.Invoke(text_);
    }
    if (Input::GetKeyDown(KeyCode::Delete) && caret_ < text_.size() && !readOnly_) {
        text_.erase(caret_, Utf8::CharLength(text_, caret_));
        onValueChanged_.Invoke(text_);
    }
    if (Input::GetKeyDown(KeyCode::LeftArrow)) {
        caret_ = Utf8::PreviousOffset(text_, caret_);
    }
    if (Input::GetKeyDown(KeyCode::RightArrow) && caret_ < text_.size()) {
        caret_ += Utf8::CharLength(text_, caret_);
    }
    if (Input::GetKeyDown(KeyCode::Home)) {
        caret_ = 0;
    }
    if (Input::GetKeyDown(KeyCode::End)) {
        caret_ = text_.size();
    }
    if (Input::GetKeyDown(KeyCode::Return)) {
        if (lineType_ == LineType::MultiLineNewline) {
            Insert("\n");
        } else {
            Submit();
            return;
        }
    }
    if (Input::GetKeyDown(KeyCode::Escape)) {
        DeactivateInputField();
        return;
    }
    UpdateLabel();
}

void InputField::Submit() {
    // Listeners receive a reference, so a copy keeps their value steady if one of them changes the
    // field's text. The submit event comes before the end-edit event.
    const std::string submitted = text_;
    onSubmit_.Invoke(submitted);
    DeactivateInputField();
}

void InputField::Update() {
    if (focused_) {
        ProcessInput(Input::InputString());
        // Redraw the caret as it blinks.
        UpdateLabel();
    }
}

void InputField::ActivateInputField() {
    if (focused_ || !IsActive() || !IsInteractable()) {
        return;
    }
    // Set before selecting the object: if selection calls OnSelect, its own ActivateInputField
    // call then stops at the guard above instead of recursing.
    focused_ = true;
    caret_ = text_.size();
    blinkStart_ = Engine::Time::UnscaledTime();
    if (auto* system = EventSystem::Current();
        system != nullptr && system->CurrentSelectedGameObject() != &GetGameObject()) {
        system->SetSelectedGameObject(&GetGameObject());
    }
    UpdateLabel();
}

void InputField::DeactivateInputField() {
    // Makes the end-edit event fire once per edit, even if a submit listener has already ended it.
    // The event system's selection stays as it is, and OnSubmit can start editing again.
    if (!focused_) {
        return;
    }
    focused_ = false;
    UpdateLabel();
    const std::string edited = text_;
    onEndEdit_.Invoke(edited);
}

void InputField::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button == PointerEventData::InputButton::Left) {
        ActivateInputField();
    }
}

void InputField::OnSubmit() {
    if (focused_) {
        Submit();
    } else {
        ActivateInputField();
    }
}

void InputField::OnSelect() {
    Selectable::OnSelect();
    ActivateInputField();
    const std::string selected = text_;
    onSelect_.Invoke(selected);
}

void InputField::OnDeselect() {
    Selectable::OnDeselect();
    DeactivateInputField();
    const std::string deselected = text_;
    onDeselect_.Invoke(deselected);
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    UpdateLabel();
}

void InputField::OnDisable() {
    // Editing ends before the base class disables, so a focused field still reports its final
    // text.
    DeactivateInputField();
    Selectable::OnDisable();
}

void InputField::UpdateLabel() {
    if (auto* placeholder = placeholder_.Get()) {
        placeholder->SetEnabled(text_.empty());
    }
    auto* label = textComponent_.Get();
    if (label == nullptr) {
        return;
    }
    std::string shown;
    std::size_t caret = caret_;
    if (contentType_ == ContentType::Password || contentType_ == ContentType::Pin) {
        const std::size_t count = Utf8::CountChars(text_);
        shown.assign(count, '*');
        // Each character is masked by one single-byte star, so the caret's byte offset must become
        // a character count or it would sit too far right after multi-byte text.
        caret = Utf8::CountChars(std::string_view(text_).substr(0, caret_));
    } else {
        shown = text_;
    }
    if (focused_) {
        const double elapsed = Engine::Time::UnscaledTime() - blinkStart_;
        // On for the first half of each second since focus: 1.2 s leaves 0.2 and shows the bar,
        // 1.7 s leaves 0.7 and shows a space. The space keeps the character count the same between
        // blinks.
        const bool caretOn = std::fmod(elapsed, 1.0) < 0.5;
        shown.insert(std::min(caret, shown.size()), caretOn ? "|" : " ");
    }
    label->SetText(std::move(shown));
}

}  // namespace Platform::Ui
