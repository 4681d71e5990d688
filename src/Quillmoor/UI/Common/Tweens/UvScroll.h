#pragma once

#include <string>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/Vector2.h"

namespace Platform::Ui {
class Image;
}

// Scrolls the texture of its image at UVAnimationRate per second of game time, through a material of its
// own so the image's siblings keep theirs.
class UvScroll : public Platform::Engine::Component {
public:
    Platform::Engine::Vector2 UVAnimationRate{1, 0};
    std::string TextureName = "_MainTex";

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    Platform::Engine::ObjectRef<Platform::Ui::Image> renderer;
};
