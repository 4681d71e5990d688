#pragma once

#include "Platform/Engine/ObjectRef.h"

namespace Platform::Ui {
class CanvasGroup;
}

namespace Tarnwick::UI::Common {

// Makes a UI group non-interactable for as long as it lives. Blocks of one group nest: the group turns
// interactable again when the last one ends. Counts are kept per group object and forgotten when the group
// is destroyed. Main thread only.
class UIGroupInteractabilityBlocker {
public:
    [[nodiscard]] static UIGroupInteractabilityBlocker Create(Platform::Ui::CanvasGroup& group);

    UIGroupInteractabilityBlocker() = default;
    UIGroupInteractabilityBlocker(const UIGroupInteractabilityBlocker&) = delete;
    UIGroupInteractabilityBlocker& operator=(const UIGroupInteractabilityBlocker&) = delete;
    UIGroupInteractabilityBlocker(UIGroupInteractabilityBlocker&& other) noexcept;
    UIGroupInteractabilityBlocker& operator=(UIGroupInteractabilityBlocker&& other) noexcept;
    ~UIGroupInteractabilityBlocker();

    // Ends this block; later calls do nothing.
    void Dispose();

    // How many blocks hold `group` now (0 for a group never blocked).
    [[nodiscard]] static int BlockCount(const Platform::Ui::CanvasGroup& group);
    // Groups with an entry in the shared count.
    [[nodiscard]] static int TrackedGroupCount();

private:
    explicit UIGroupInteractabilityBlocker(Platform::Ui::CanvasGroup& group);

    Platform::Engine::ObjectRef<Platform::Ui::CanvasGroup> group_;
};

}  // namespace Tarnwick::UI::Common
