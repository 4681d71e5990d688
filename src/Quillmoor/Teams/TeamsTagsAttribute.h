#pragma once

namespace Tarnwick::Quillmoor::Teams {

// The base of the attributes a team tag may carry in its configuration.
class TeamsTagsAttribute {
public:
    virtual ~TeamsTagsAttribute() = default;

protected:
    TeamsTagsAttribute() = default;
    TeamsTagsAttribute(const TeamsTagsAttribute&) = default;
    TeamsTagsAttribute& operator=(const TeamsTagsAttribute&) = default;
};

}  // namespace Tarnwick::Quillmoor::Teams
