#pragma once

#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/RuntimeOnly.h"
#include "Platform/Ui/UIBehaviour.h"

namespace Platform::Ui {
class RectTransform;
}

// Keeps its rectangle as wide as Source, every frame. Without a Source it says so once and switches off.
class CopyUIRectWidth : public Platform::Ui::UIBehaviour {
public:
    CopyUIRectWidth() = default;
    CopyUIRectWidth(const CopyUIRectWidth& other) : UIBehaviour(other), Source(other.Source) {}

    Platform::Engine::ObjectRef<Platform::Ui::RectTransform> Source;

protected:
    void Awake() override;
    void Update() override;

private:
    Platform::Engine::RuntimeOnly<Platform::Engine::ObjectRef<Platform::Ui::RectTransform>> target;
};
