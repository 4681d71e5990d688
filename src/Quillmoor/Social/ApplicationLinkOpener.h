#pragma once

#include <string>

#include "Quillmoor/Social/ILinkOpener.h"

namespace Tarnwick::Quillmoor::Social {

// The engine's own link opener.
class ApplicationLinkOpener final : public ILinkOpener {
public:
    void Open(const std::string& url) override;
};

}  // namespace Tarnwick::Quillmoor::Social
