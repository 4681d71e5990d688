#pragma once

namespace Platform::Engine {
class Transform;
}

namespace Tarnwick::Quillmoor::TownMap {

class HouseUnlockView;

// "HouseUnlockedView" under the popup parent: a warm backdrop, the title naming the character, the house,
// the character and the three places they move between.
class HouseUnlockViewTemplate {
public:
    HouseUnlockViewTemplate() = delete;

    static constexpr const char* TitleTerm = "HouseUnlocked/Title";

    static HouseUnlockView& Build(Platform::Engine::Transform& popups);
};

}  // namespace Tarnwick::Quillmoor::TownMap
