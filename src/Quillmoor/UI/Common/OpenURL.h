#pragma once

#include <string>

#include "Platform/Engine/Component.h"

namespace Platform::Ui {
class Text;
}

// Opens links from controls in templates, through the platform's URL opener (which refuses addresses it
// does not open).
class OpenURL : public Platform::Engine::Component {
public:
    // The link of the rich text under the pointer, if there is one.
    void OpenLinkInText(const Platform::Ui::Text& label);
    void OpenLink(const std::string& url);
};
