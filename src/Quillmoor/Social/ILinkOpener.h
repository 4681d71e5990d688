#pragma once

#include <string>

namespace Tarnwick::Quillmoor::Social {

// Hands a link to the device: a web page to the browser, an app link to its app.
class ILinkOpener {
public:
    virtual ~ILinkOpener() = default;
    virtual void Open(const std::string& url) = 0;

protected:
    ILinkOpener() = default;
    ILinkOpener(const ILinkOpener&) = default;
    ILinkOpener& operator=(const ILinkOpener&) = default;
};

}  // namespace Tarnwick::Quillmoor::Social
