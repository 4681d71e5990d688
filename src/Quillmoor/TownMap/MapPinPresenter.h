#pragma once

#include <string>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"
#include "Quillmoor/TownMap/MapPinMode.h"

namespace Platform::Engine {
class GameObject;
}
namespace Platform::Ui {
class Image;
class Text;
}  // namespace Platform::Ui

namespace Tarnwick::Quillmoor::TownMap {

// A task pin on the town map: the level of the chain's current task, or the infinity sign.
class MapPinPresenter : public Platform::Engine::Component {
public:
    Platform::Engine::ObjectRef<Platform::Engine::GameObject> NumberTextRootObject;
    Platform::Engine::ObjectRef<Platform::Ui::Text> NumberText;
    Platform::Engine::ObjectRef<Platform::Engine::GameObject> InfiniteIconRootObject;
    // Set in the scene, never touched here.
    Platform::Engine::ObjectRef<Platform::Ui::Image> InfiniteIcon;

    void SetPinMode(MapPinMode mode);
    void SetText(const std::string& text);

    [[nodiscard]] MapPinMode PinMode() const { return mapPinMode; }
    [[nodiscard]] std::string Text() const;

private:
    MapPinMode mapPinMode = MapPinMode::Number;
};

}  // namespace Tarnwick::Quillmoor::TownMap
