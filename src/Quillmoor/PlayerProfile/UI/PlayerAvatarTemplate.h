#pragma once

#include <string>

namespace Platform::Engine {
class Component;
class Transform;
}  // namespace Platform::Engine

namespace Tarnwick::Quillmoor::PlayerProfile {

class PlayerAvatarPresenter;

// The avatar view every screen shows: the picture from the avatar catalogue with a crown for a running VIP
// pass (hidden until the presenter shows it).
class PlayerAvatarTemplate final {
public:
    static constexpr char AvatarSpriteCatalog[] = "AvatarSpriteCatalog";
    static constexpr char VIPFrameSprite[] = "Icons/VIPCrown";

    // A square view of `size` design pixels named `name` under `parent`.
    static PlayerAvatarPresenter& Build(Platform::Engine::Transform& parent, const std::string& name,
                                        float size);
    // The same for other features' templates: the view's presenter, reached through IPlayerAvatarPresenter.
    static Platform::Engine::Component& BuildView(Platform::Engine::Transform& parent,
                                                  const std::string& name, float size);
    // Only the frame, for a view whose picture is set elsewhere (the picker's entries).
    static PlayerAvatarPresenter& AddFrame(Platform::Engine::Transform& view, float size);
};

}  // namespace Tarnwick::Quillmoor::PlayerProfile
