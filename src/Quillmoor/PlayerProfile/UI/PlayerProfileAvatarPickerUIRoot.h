#pragma once

#include <string_view>

#include "Platform/Core/Subscription.h"
#include "Platform/Engine/RuntimeOnly.h"
#include "Quillmoor/PlayerProfile/UI/PlayerProfileAvatarPickerUIHandle.h"
#include "Quillmoor/UI/Common/SpritePicker/SpritePickerUIRootBase.h"

namespace Tarnwick::Quillmoor::PlayerProfile {

// The avatar catalogue as a sprite picker; every entry wears the VIP frame while the player's own pass
// runs and the VIP feature is on and unlocked.
class PlayerProfileAvatarPickerUIRoot final
    : public UI::SpritePickerUIRootBase<PlayerProfileAvatarPickerUIHandle, UI::SpritePickerUIRootResult> {
public:
    static constexpr std::string_view TypeName = "PlayerProfileAvatarPickerUIRoot";

    PlayerProfileAvatarPickerUIRoot() = default;
    PlayerProfileAvatarPickerUIRoot(const PlayerProfileAvatarPickerUIRoot&) = default;

    // "UIRoots/PlayerProfileAvatarPickerUIRoot.prefab".
    static void RegisterTemplate();

    void HandleOnInstanceCreated(const UI::SpriteCatalog::KeyValuePair& pair,
                                 Platform::Engine::GameObject& entryObject,
                                 UI::SpritePickerEntryPresenter& entry);

protected:
    void Init() override;

private:
    Platform::Engine::RuntimeOnly<Platform::Subscription> instanceCreated_;
};

}  // namespace Tarnwick::Quillmoor::PlayerProfile
