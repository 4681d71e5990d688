/*
 * Keeps at most one pending callback for a line and one for a choice, and calls each at most once.
 * RunLine and RunOptions store the callback before raising their event, MarkLineComplete and
 * SelectOption take it out and call it, and DialogueComplete drops both uncalled.
 */
#include "Platform/Dialogue/DialogueViewBase.h"

#include <utility>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Text.h"

namespace Platform::Dialogue {

void DialogueViewBase::RunLine(const Line& line, std::function<void()> onComplete) {
    *lineComplete_ = std::move(onComplete);
    lineUpdate_->Invoke(line.Text);
}

void DialogueViewBase::RunOptions(const std::vector<DialogueOption>& options,
                                  std::function<void(int)> onSelected) {
    RemoveOptionButtons();
    *optionSelected_ = std::move(onSelected);
    *optionCount_ = static_cast<int>(options.size());
    optionsStart_->Invoke();
    Engine::Transform* container = optionsContainer.Get();
    const Ui::Button* button = optionTemplate.Get();
    // Without a container or template no buttons appear, but the choice still waits and
    // SelectOption can answer it.
    if (container == nullptr || button == nullptr) {
        return;
    }
    const Engine::ObjectRef<DialogueViewBase> self(this);
    for (const DialogueOption& option : options) {
        Engine::GameObject* copy = Engine::Object::Instantiate(button->GetGameObject(), container);
        copy->SetName("Option" + std::to_string(option.Index + 1));
        copy->SetActive(true);
        if (auto* text = copy->GetComponentInChildren<Ui::Text>()) {
            text->SetText(option.Line.Text);
        }
        if (auto* copiedButton = copy->GetComponent<Ui::Button>()) {
            copiedButton->OnClick().AddListener([self, index = option.Index] {
                if (DialogueViewBase* view = self.Get()) {
                    view->SelectOption(index);
                }
            });
        }
        optionButtons_->emplace_back(copy);
    }
}

void DialogueViewBase::MarkLineComplete() {
    if (!*lineComplete_) {
        return;
    }
    // Emptied before the call: the runner may hand out the next line from inside it, and clearing
    // afterwards would wipe the new callback.
    auto complete = std::exchange(*lineComplete_, nullptr);
    complete();
}

void DialogueViewBase::SelectOption(int index) {
    if (!*optionSelected_ || index < 0 || index >= *optionCount_) {
        return;
    }
    auto selected = std::exchange(*optionSelected_, nullptr);
    RemoveOptionButtons();
    optionsEnd_->Invoke();
    selected(index);
}

void DialogueViewBase::DialogueComplete() {
    *lineComplete_ = nullptr;
    // OptionsEnd is raised here only for a choice still open; one already answered has had it from
    // SelectOption.
    if (*optionSelected_) {
        *optionSelected_ = nullptr;
        RemoveOptionButtons();
        optionsEnd_->Invoke();
    }
    dialogueEnd_->Invoke();
}

void DialogueViewBase::RemoveOptionButtons() {
    for (auto& button : *optionButtons_) {
        if (Engine::GameObject* object = button.Get()) {
            // Hidden at once, whenever Destroy takes effect.
            object->SetActive(false);
            Engine::Object::Destroy(object);
        }
    }
    optionButtons_->clear();
}

}  // namespace Platform::Dialogue
