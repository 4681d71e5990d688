#pragma once

#include <memory>
#include <string>

#include "Platform/Async/Task.h"
#include "Platform/Async/TaskCompletionSource.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/RuntimeOnly.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Color.h"
#include "Platform/Ui/EventTrigger.h"
#include "Platform/Ui/Graphic.h"
#include "Platform/Ui/Text.h"
#include "Quillmoor/UI/Core/AndroidBackButton/IAndroidBackButtonHandler.h"

namespace Tarnwick::Quillmoor::UI {

// The message popup: title, text, a tinted header, confirm and close buttons and a tappable background.
// Persistent and kept out of "Popups"; each presentation wires its controls afresh.
class GenericPopupPresenter : public Platform::Engine::Component,
                              public ::Tarnwick::Quillmoor::AndroidBackButton::IAndroidBackButtonHandler {
public:
    class Payload {
    public:
        static constexpr Platform::Ui::Color DefaultHeaderColor{0.5F, 0.5F, 0.5F, 1.0F};

        Payload(std::string title, std::string content, std::string confirmText,
                Platform::Ui::Color headerColor)
            : ConfirmText(std::move(confirmText)),
              Content(std::move(content)),
              HeaderColor(headerColor),
              Title(std::move(title)) {}
        // A grey header.
        Payload(std::string title, std::string content, std::string confirmText)
            : Payload(std::move(title), std::move(content), std::move(confirmText), DefaultHeaderColor) {}

        std::string ConfirmText;
        std::string Content;
        Platform::Ui::Color HeaderColor;
        std::string Title;
    };

    // The payload as templates keep it: terms, translated when the popup is shown.
    struct PayloadLocalizeHelper {
        std::string TitleLocalization;
        std::string ContentLocalization;
        std::string ConfirmLocalization;
        Platform::Ui::Color Color = Payload::DefaultHeaderColor;

        // The three terms in the current language (a term without translation shows as itself).
        [[nodiscard]] Payload Create() const;
    };

    Platform::Engine::ObjectRef<Platform::Ui::EventTrigger> Background;
    Platform::Engine::ObjectRef<Platform::Ui::Button> CloseButton;
    Platform::Engine::ObjectRef<Platform::Ui::Button> ConfirmButton;
    Platform::Engine::ObjectRef<Platform::Ui::Text> ConfirmButtonText;
    Platform::Engine::ObjectRef<Platform::Ui::Text> Content;
    Platform::Engine::ObjectRef<Platform::Ui::Graphic> HeaderBackgroundGraphic;
    Platform::Engine::ObjectRef<Platform::Ui::Text> Title;

    // Ends normally on confirm or the back button, cancelled on close or a background tap; the popup is
    // hidden and its back-button registration removed either way.
    [[nodiscard]] Platform::Async::Task<> Present(Payload payload);

    void HandleAndroidBackButtonPressed() override;

private:
    // One presentation's signals, held by the popup and its controls, never by the waiting presentation:
    // a popup destroyed while it waits takes them along and the wait is dropped.
    struct Signals {
        Platform::Async::TaskCompletionSource<> presentation;
        Platform::Async::TaskCompletionSource<> backButton;
    };
    Platform::Engine::RuntimeOnly<std::shared_ptr<Signals>> signals_;
};

}  // namespace Tarnwick::Quillmoor::UI
