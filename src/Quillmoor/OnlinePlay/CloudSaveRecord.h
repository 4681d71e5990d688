#pragma once

#include <string>
#include <string_view>

#include "Common/Option/Option.h"

namespace Tarnwick::Quillmoor::OnlinePlay {

// What this device keeps about its writes of the cloud save, in the preferences: the version of the cloud
// object it last wrote or read, with the game-server user it belongs to, and a fingerprint of the last
// text it sent. Every change is flushed at once, so a killed process keeps what it knew.
class CloudSaveRecord {
public:
    static constexpr const char* VersionKey = "nakama.player_save_version";
    static constexpr const char* VersionUserKey = "nakama.player_save_version_user";
    static constexpr const char* LastUploadKey = "nakama.player_save_last_upload";

    CloudSaveRecord() = delete;

    // The version a write for this user is to carry; none when none is known for them. A version kept
    // without a user (stored by an older build) counts as the current user's.
    [[nodiscard]] static Tarnwick::Common::Option<std::string> VersionFor(std::string_view userId);
    static void StoreVersion(const std::string& version, std::string_view userId);
    static void ForgetVersion();

    // Before a write is sent: its acknowledgement may never arrive (a killed process, a lost line).
    // Returns the record it replaces, for RestoreUpload when the server refuses the write.
    static std::string RecordUpload(std::string_view saveText, std::string_view userId);
    static void RestoreUpload(const std::string& previous);
    // Whether the text is the one this device last sent for this user.
    [[nodiscard]] static bool IsLastUpload(std::string_view saveText, std::string_view userId);

    // The fingerprint kept of a save text: FNV-1a, 64 bits, as 16 hex digits, with the text's length.
    [[nodiscard]] static std::string Fingerprint(std::string_view saveText);
};

}  // namespace Tarnwick::Quillmoor::OnlinePlay
