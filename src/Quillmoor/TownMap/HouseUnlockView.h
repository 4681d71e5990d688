#pragma once

#include <any>
#include <string>

#include "Platform/Async/Task.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Ui/Sprite.h"
#include "Quillmoor/UI/Core/IPresentable.h"

namespace Platform::Localization {
class Localize;
}
namespace Platform::Ui {
class CanvasGroup;
class Image;
class Text;
}  // namespace Platform::Ui

namespace Tarnwick::Quillmoor::TownMap {

// "HouseUnlockedView": a character's new house grows out of the card's small house picture, the
// character walks in and the title names them; a release of the pointer fades the view out.
class HouseUnlockView : public Platform::Engine::Component, public UI::IPresentable<> {
public:
    static constexpr const char* PopupName = "HouseUnlockedView";
    static constexpr const char* CharacterParameter = "CHARACTER";
    static constexpr float PhaseSeconds = 0.85F;
    static constexpr float FadeOutSeconds = 0.5F;

    struct Payload {
        Payload(Platform::Ui::SpritePtr house, Platform::Ui::SpritePtr character,
                Platform::Engine::Transform* houseStart, float delay, std::string name)
            : houseImage(std::move(house)),
              characterImage(std::move(character)),
              houseStartTransform(houseStart),
              delayTime(delay),
              characterName(std::move(name)) {}

        Platform::Ui::SpritePtr houseImage;
        Platform::Ui::SpritePtr characterImage;
        Platform::Engine::ObjectRef<Platform::Engine::Transform> houseStartTransform;
        // Carried along; the reveal starts at once whatever it says.
        float delayTime = 0;
        // The character's name term, translated into the title.
        std::string characterName;
    };

    Platform::Engine::ObjectRef<Platform::Ui::CanvasGroup> canvasGroup;
    Platform::Engine::ObjectRef<Platform::Ui::Image> Background;
    Platform::Engine::ObjectRef<Platform::Localization::Localize> Title;
    Platform::Engine::ObjectRef<Platform::Ui::Text> TitleText;
    Platform::Engine::ObjectRef<Platform::Ui::Image> Character;
    Platform::Engine::ObjectRef<Platform::Ui::Image> House;
    Platform::Engine::ObjectRef<Platform::Engine::Transform> CharacterSpawnLocation;
    Platform::Engine::ObjectRef<Platform::Engine::Transform> CharacterLocation;
    Platform::Engine::ObjectRef<Platform::Engine::Transform> HouseLocation;

    // Ends once a release has faded the view out; a payload of another type fails before anything changes.
    [[nodiscard]] Platform::Async::Task<> Present(std::any payload) override;
    [[nodiscard]] Platform::Async::Task<> Animate(float delay);

private:
    [[nodiscard]] Platform::Async::Task<> WaitForReleaseAndClose();
};

}  // namespace Tarnwick::Quillmoor::TownMap
