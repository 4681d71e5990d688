/*
 * Opens the game's page when its button is clicked. Platforms with an app link try that first and
 * turn to the web address when the attempt throws; the others go straight to the web.
 */
#include "Quillmoor/Social/LikeFacebookPageButtonPresenter.h"

#include <fmt/format.h>

#include <exception>
#include <stdexcept>

#include "Common/Logging/TWDebug.h"
#include "Platform/Core/DateTime.h"
#include "Platform/Core/TimeSpan.h"
#include "Quillmoor/Social/ApplicationLinkOpener.h"

namespace Tarnwick::Quillmoor::Social {

void LikeFacebookPageButtonPresenter::Awake() {
    if (!Button) {
        Button = GetComponent<Platform::Ui::Button>();
    }
    *links_ = SocialLinks::Load();
    if (PageId.empty()) {
        PageId = links_->PageId;
    }
}

void LikeFacebookPageButtonPresenter::OnEnable() {
    if (auto* button = Button.Get()) {
        *clicked_ = button->OnClick().Subscribe([this] { HandleClick(); });
    }
}

void LikeFacebookPageButtonPresenter::OnDisable() {
    clicked_->Dispose();
}

ILinkOpener& LikeFacebookPageButtonPresenter::TheOpener() {
    if (!Opener) {
        Opener = std::make_shared<ApplicationLinkOpener>();
    }
    return *Opener;
}

void LikeFacebookPageButtonPresenter::HandleClick() {
    const std::string web = links_->PagesWebBase + PageId;
    if (LinkPlatform == SocialLinkPlatform::Other) {
        TheOpener().Open(web);
        return;
    }
    // Only Android takes the Android form; Other has already returned, so what remains takes the
    // iOS one.
    const std::string& form =
        LinkPlatform == SocialLinkPlatform::Android ? links_->AndroidPageLink : links_->IOSPageLink;
    // A pattern that fmt cannot format throws in here as well, so a bad app link in the settings
    // also ends at the web page.
    try {
        OpenURL(fmt::format(fmt::runtime(form), PageId), AppLinkThresholdMs);
    } catch (const std::exception& slow) {
        TWDebug::LogWarning(slow.what());
        TheOpener().Open(web);
    }
}

void LikeFacebookPageButtonPresenter::OpenURL(const std::string& link, int thresholdMs) {
    const Platform::DateTime started = Platform::DateTime::Now();
    TheOpener().Open(link);
    // Open returns no result, so the time it took decides. The comparison is strict: with a
    // threshold of 500, a call of exactly 500 ms passes and a longer one throws.
    if (Platform::DateTime::Now() - started > Platform::TimeSpan::FromMilliseconds(thresholdMs)) {
        throw std::runtime_error("Can't open given url " + link);
    }
}

}  // namespace Tarnwick::Quillmoor::Social
