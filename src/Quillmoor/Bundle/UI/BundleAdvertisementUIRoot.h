#pragma once

#include <string_view>

namespace Tarnwick::Quillmoor::Bundle {

// The bundle advertisement screen's root. Only its template exists so far: an empty placeholder, so that the
// start can preload it.
class BundleAdvertisementUIRoot {
public:
    static constexpr std::string_view TypeName = "BundleAdvertisementUIRoot";
    static constexpr std::string_view TemplateKey = "UIRoots/BundleAdvertisementUIRoot.prefab";

    BundleAdvertisementUIRoot() = delete;

    // Registers the placeholder template unless a template is known under its key.
    static void RegisterTemplate();
};

}  // namespace Tarnwick::Quillmoor::Bundle
