#pragma once

#include "Platform/Ui/UIBehaviour.h"

namespace Platform::Ui {

// A shared opacity and input switch for a subtree. Groups nest: alphas multiply, and a child is
// interactable or hit by raycasts only when every group above it (up to one that ignores its parents)
// says so.
class CanvasGroup : public UIBehaviour {
public:
    CanvasGroup() = default;
    CanvasGroup(const CanvasGroup&) = default;

    [[nodiscard]] float Alpha() const { return alpha_; }
    // Clamped to 0..1.
    void SetAlpha(float alpha);
    [[nodiscard]] bool Interactable() const { return interactable_; }
    void SetInteractable(bool value);
    [[nodiscard]] bool BlocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool value);
    [[nodiscard]] bool IgnoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool value);

    // What the enabled groups on the object and above it make of it.
    [[nodiscard]] static float EffectiveAlpha(const Engine::GameObject& gameObject);
    [[nodiscard]] static bool EffectiveInteractable(const Engine::GameObject& gameObject);
    [[nodiscard]] static bool EffectiveBlocksRaycasts(const Engine::GameObject& gameObject);

protected:
    void OnEnable() override { NotifyChanged(); }
    void OnDisable() override { NotifyChanged(); }

private:
    void NotifyChanged();

    float alpha_ = 1.0F;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace Platform::Ui
