#pragma once

#include "Platform/Engine/ObjectRef.h"
#include "Platform/Ui/Selectable.h"
#include "Platform/Ui/UiEvent.h"

namespace Platform::Ui {

class Graphic;
class ToggleGroup;

// An on/off control: a tap flips it (within a group, turning one on turns the others off). Its graphic
// (the check mark) is shown while it is on.
class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    Toggle() = default;
    Toggle(const Toggle& other);
    ~Toggle() override;

    [[nodiscard]] bool IsOn() const { return isOn_; }
    // Sets the state and raises onValueChanged when it changed.
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);
    [[nodiscard]] UiEvent<bool>& OnValueChanged() { return onValueChanged_; }

    [[nodiscard]] Graphic* GetGraphic() const;
    void SetGraphic(Graphic* graphic);
    [[nodiscard]] ToggleGroup* Group() const;
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit() override { InternalToggle(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ToggleGroup;
    void Set(bool value, bool notify);
    void InternalToggle();
    void UpdateGraphic();

    bool isOn_ = false;
    UiEvent<bool> onValueChanged_;
    Engine::ObjectRef<Graphic> graphic_;
    Engine::ObjectRef<ToggleGroup> group_;
};

}  // namespace Platform::Ui
