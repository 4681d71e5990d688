#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Ui/Sprite.h"

// Destroys its own object once the linked object changes: its own active flag, or its image's sprite or
// enabled state, differs from what LinkToObject saw (a destroyed target counts as changed).
class DestroyOnChange : public Platform::Engine::Component {
public:
    Platform::Engine::ObjectRef<Platform::Engine::GameObject> linkedObject;
    bool wasActive = false;
    bool wasComponentEnabled = false;
    Platform::Ui::SpritePtr sprite;

    void LinkToObject(Platform::Engine::GameObject& target);

protected:
    void Update() override;

private:
    bool linked_ = false;
};
