#pragma once

#include <memory>
#include <string>

#include "Platform/Core/Subscription.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/RuntimeOnly.h"
#include "Platform/Ui/Button.h"
#include "Quillmoor/Social/SocialLinkPlatform.h"
#include "Quillmoor/Social/SocialLinks.h"

namespace Tarnwick::Quillmoor::Social {

class ILinkOpener;

// Opens the game's page on the social network: in the network's app where an app link reaches it in
// time, else on the web.
class LikeFacebookPageButtonPresenter : public Platform::Engine::Component {
public:
    static constexpr int AppLinkThresholdMs = 100;

    Platform::Engine::ObjectRef<Platform::Ui::Button> Button;
    // Empty: the page of content/Social/social-links.json.
    std::string PageId;
    SocialLinkPlatform LinkPlatform = CurrentSocialLinkPlatform();
    // None: the engine's opener.
    std::shared_ptr<ILinkOpener> Opener;

    void HandleClick();
    // Throws "Can't open given url LINK" when opening took longer than the threshold.
    void OpenURL(const std::string& link, int thresholdMs);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    [[nodiscard]] ILinkOpener& TheOpener();

    Platform::Engine::RuntimeOnly<SocialLinks> links_;
    Platform::Engine::RuntimeOnly<Platform::Subscription> clicked_;
};

}  // namespace Tarnwick::Quillmoor::Social
