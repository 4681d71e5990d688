/*
 * Carries the settings of a team as one value between the code that gathers them and the calls
 * that create or edit a team; nothing can be changed after construction.
 */
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "Quillmoor/Teams/ITeamsTagConfig.h"

namespace Tarnwick::Quillmoor::Teams {

// What a leader sets when creating or editing a team.
class TeamsInformation final {
public:
    // Takes strings and tags by value and moves them in, so a caller can hand over temporaries
    // without copying; no value is checked here.
    TeamsInformation(std::string name, bool isOpen, int32_t minLevel, std::string logoID, TeamsTagList tags)
        : name_(std::move(name)),
          isOpen_(isOpen),
          minLevel_(minLevel),
          logoID_(std::move(logoID)),
          tags_(std::move(tags)) {}

    [[nodiscard]] const std::string& Name() const { return name_; }
    [[nodiscard]] bool IsOpen() const { return isOpen_; }
    [[nodiscard]] int32_t MinLevel() const { return minLevel_; }
    [[nodiscard]] const std::string& LogoID() const { return logoID_; }
    [[nodiscard]] const TeamsTagList& Tags() const { return tags_; }

private:
    std::string name_;
    bool isOpen_;
    int32_t minLevel_;
    std::string logoID_;
    TeamsTagList tags_;
};

}  // namespace Tarnwick::Quillmoor::Teams
