#pragma once

#include <memory>
#include <string_view>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/TouchScreenKeyboard.h"

namespace Platform::Ui {

class InputField;

// The on-screen keyboard of a desktop run, drawn over every screen on a canvas of its own:
// "TouchScreenKeyboard" with "Panel/InputField" (focused, so typing goes there), "Panel/DoneButton" and
// "Panel/CancelButton". Return in the field is Done. Losing the overlay cancels its keyboard.
class TouchScreenKeyboardOverlay final : public Engine::Component {
public:
    static constexpr std::string_view Name = "TouchScreenKeyboard";
    static constexpr int SortingOrder = 32000;

    // The backend that shows keyboards as this overlay.
    class Backend final : public Engine::TouchScreenKeyboard::IBackend {
    public:
        void Show(const std::shared_ptr<Engine::TouchScreenKeyboard>& keyboard) override;
        void Hide(const std::shared_ptr<Engine::TouchScreenKeyboard>& keyboard) override;

    private:
        Engine::ObjectRef<TouchScreenKeyboardOverlay> overlay_;
    };

    // Makes keyboards of this run show as the overlay.
    static void Install();

    [[nodiscard]] InputField* Field() const { return field_.Get(); }

protected:
    void OnDestroy() override;

private:
    static TouchScreenKeyboardOverlay& Build(const std::shared_ptr<Engine::TouchScreenKeyboard>& keyboard);

    std::weak_ptr<Engine::TouchScreenKeyboard> keyboard_;
    Engine::ObjectRef<InputField> field_;
};

}  // namespace Platform::Ui
