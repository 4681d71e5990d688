#pragma once

namespace Platform::Localization {

// How an import treats what a source already holds.
enum class UpdateMode {
    Replace,     // the source becomes exactly the imported table
    Merge,       // imported terms and languages are added or overwrite existing ones
    AddNewOnly,  // only terms the source lacks are added
};

}  // namespace Platform::Localization
