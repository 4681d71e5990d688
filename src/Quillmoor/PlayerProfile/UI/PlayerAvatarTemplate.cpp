/*
 * Builds the avatar view in code: a square picture with a sprite swapper, a crown image as its
 * child, and the presenter that drives both. Build makes the picture and hands it to AddFrame,
 * which creates the presenter; Build then connects the swapper to it. The presenter still needs
 * its services injected and a profile passed in before it shows a particular player.
 */
#include "Quillmoor/PlayerProfile/UI/PlayerAvatarTemplate.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/Vector2.h"
#include "Platform/Ui/Color.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Sprite.h"
#include "Platform/Ui/UiFactory.h"
#include "Quillmoor/PlayerProfile/UI/PlayerAvatarPresenter.h"
#include "Quillmoor/UI/Common/SpriteCatalog.h"
#include "Quillmoor/UI/Common/SpriteCatalogInstaller.h"
#include "Quillmoor/UI/Common/SpriteCatalogSpriteSwapper.h"

namespace Tarnwick::Quillmoor::PlayerProfile {

using Platform::Engine::Vector2;

PlayerAvatarPresenter& PlayerAvatarTemplate::Build(Platform::Engine::Transform& parent,
                                                   const std::string& name, float size) {
    auto& picture = Platform::Ui::UiFactory::CreateImage(parent, name, Vector2(size, size));
    // Neither the picture nor the crown is a raycast target, so they do not catch taps meant for a
    // control around or behind them.
    picture.SetRaycastTarget(false);
    auto& swapper = picture.GetGameObject().AddComponent<UI::SpriteCatalogSpriteSwapper>();
    swapper.Catalog = UI::SpriteCatalog::Load(UI::SpriteCatalogInstaller::ResourcePath(AvatarSpriteCatalog));
    swapper.Target = &picture;
    // Shows the fallback picture from the start, until the first UpdateAvatarVisuals chooses a
    // sprite.
    picture.SetSprite(swapper.Catalog->Fallback);
    auto& presenter = AddFrame(picture.GetGameObject().GetTransform(), size);
    presenter.AvatarSwapper = &swapper;
    return presenter;
}

// Returns the presenter as its component base, so a caller can hold it without including the
// presenter's header.
Platform::Engine::Component& PlayerAvatarTemplate::BuildView(Platform::Engine::Transform& parent,
                                                             const std::string& name, float size) {
    return Build(parent, name, size);
}

PlayerAvatarPresenter& PlayerAvatarTemplate::AddFrame(Platform::Engine::Transform& view, float size) {
    // Crown size and offset scale with the view: for a size of 100 the crown is 42 by 42 and sits
    // 36 to the left and 36 up.
    const float crown = size * 0.42F;
    auto& frame = Platform::Ui::UiFactory::CreateImage(view, "VIPFrame", Vector2(crown, crown),
                                                       Platform::Ui::Color::White(),
                                                       Platform::Ui::Sprite::Create(VIPFrameSprite));
    frame.SetRaycastTarget(false);
    // Tilted on the top-left corner of the picture.
    frame.GetRectTransform()->SetAnchoredPosition(Vector2(-size * 0.36F, size * 0.36F));
    frame.GetGameObject().SetActive(false);
    // The presenter goes on the view and not on the frame, so hiding the frame does not deactivate
    // the presenter. Its AvatarSwapper stays empty here; unless the caller sets it,
    // UpdateAvatarVisuals changes the frame and leaves the picture alone.
    auto& presenter = view.GetGameObject().AddComponent<PlayerAvatarPresenter>();
    presenter.VIPFrame = &frame.GetGameObject();
    return presenter;
}

}  // namespace Tarnwick::Quillmoor::PlayerProfile
