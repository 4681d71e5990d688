#pragma once

#include <memory>
#include <string>

#include "Platform/Core/Subscription.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/RuntimeOnly.h"
#include "Platform/Ui/Button.h"
#include "Quillmoor/Social/SocialLinks.h"

namespace Tarnwick::Quillmoor::Social {

class ILinkOpener;

// Opens the game's group on the social network's web pages.
class JoinFacebookGroupButtonPresenter : public Platform::Engine::Component {
public:
    Platform::Engine::ObjectRef<Platform::Ui::Button> Button;
    // Empty: the group of content/Social/social-links.json.
    std::string GroupId;
    // None: the engine's opener.
    std::shared_ptr<ILinkOpener> Opener;

    void HandleClick();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Platform::Engine::RuntimeOnly<SocialLinks> links_;
    Platform::Engine::RuntimeOnly<Platform::Subscription> clicked_;
};

}  // namespace Tarnwick::Quillmoor::Social
