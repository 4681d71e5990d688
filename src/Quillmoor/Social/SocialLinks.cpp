/*
 * Reads the social links from a JSON asset over a set of built-in defaults. Load fetches the text
 * and FromJson overlays the members it finds, so a caller gets a filled-in SocialLinks even when
 * the file is missing or malformed.
 */
#include "Quillmoor/Social/SocialLinks.h"

#include <nlohmann/json.hpp>

#include "Common/Logging/TWDebug.h"
#include "Platform/Engine/Files.h"

namespace Tarnwick::Quillmoor::Social {
namespace {

// Leaves the value alone when the member is absent or not a string, so a number under "PageId"
// keeps the default.
void Take(const nlohmann::json& document, const char* name, std::string& value) {
    if (const auto member = document.find(name); member != document.end() && member->is_string()) {
        value = member->get<std::string>();
    }
}

}  // namespace

SocialLinks SocialLinks::Load() {
    const auto read = Platform::Engine::Files::ReadStreamingAsset(File);
    if (!read.ok) {
        TWDebug::LogWarning(std::string("The social links keep their built-in values: ") + read.error);
        return {};
    }
    return FromJson(read.text);
}

SocialLinks SocialLinks::FromJson(const std::string& text) {
    SocialLinks links;
    // The last argument turns exceptions off: broken text gives a discarded value, which fails the
    // object test below.
    const auto document = nlohmann::json::parse(text, nullptr, false);
    if (!document.is_object()) {
        TWDebug::LogWarning(std::string("The social links keep their built-in values: ") + File +
                            " is not a JSON object");
        return links;
    }
    Take(document, "StorePageLink", links.StorePageLink);
    Take(document, "PageId", links.PageId);
    Take(document, "GroupId", links.GroupId);
    Take(document, "PagesWebBase", links.PagesWebBase);
    Take(document, "GroupsWebBase", links.GroupsWebBase);
    // The app links sit one level deeper, and either platform may be left out on its own.
    if (const auto app = document.find("AppPageLinks"); app != document.end() && app->is_object()) {
        Take(*app, "Android", links.AndroidPageLink);
        Take(*app, "IOS", links.IOSPageLink);
    }
    return links;
}

}  // namespace Tarnwick::Quillmoor::Social
