/*
 * Keeps two independent records in the preferences: the cloud object's version with its user, and
 * a fingerprint of the last text sent. RecordUpload replaces the second before a write goes out
 * and returns the old record, which RestoreUpload can put back; IsLastUpload compares a save text
 * with whatever is stored. Nothing is held in memory, so every query reads the preferences afresh.
 */
#include "Quillmoor/OnlinePlay/CloudSaveRecord.h"

#include <cstdint>

#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/Json/JsonSerializer.h"
#include "Platform/Json/JsonValue.h"

namespace Tarnwick::Quillmoor::OnlinePlay {

using Platform::Engine::PlayerPrefs;
using Tarnwick::Common::Option;

namespace {

constexpr const char* UserMember = "userId";
constexpr const char* FingerprintMember = "fingerprint";

void Flush() {
    (void)PlayerPrefs::Save();
}

}  // namespace

Option<std::string> CloudSaveRecord::VersionFor(std::string_view userId) {
    if (!PlayerPrefs::HasKey(VersionKey)) {
        return {};
    }
    // Another user's version is withheld but not deleted, so it is found again if that user
    // returns before the next StoreVersion.
    if (PlayerPrefs::HasKey(VersionUserKey) && PlayerPrefs::GetString(VersionUserKey) != userId) {
        return {};
    }
    return PlayerPrefs::GetString(VersionKey);
}

void CloudSaveRecord::StoreVersion(const std::string& version, std::string_view userId) {
    PlayerPrefs::SetString(VersionKey, version);
    PlayerPrefs::SetString(VersionUserKey, std::string(userId));
    Flush();
}

void CloudSaveRecord::ForgetVersion() {
    PlayerPrefs::DeleteKey(VersionKey);
    PlayerPrefs::DeleteKey(VersionUserKey);
    Flush();
}

std::string CloudSaveRecord::RecordUpload(std::string_view saveText, std::string_view userId) {
    // Must be read before the overwrite below; it is empty when there was no record.
    std::string previous = PlayerPrefs::GetString(LastUploadKey);
    const Platform::Json::JsonValue record{{UserMember, std::string(userId)},
                                           {FingerprintMember, Fingerprint(saveText)}};
    PlayerPrefs::SetString(LastUploadKey, Platform::Json::Dump(record));
    Flush();
    return previous;
}

void CloudSaveRecord::RestoreUpload(const std::string& previous) {
    // Empty means there was no earlier record, so the key is removed and IsLastUpload again stops
    // at its HasKey test.
    if (previous.empty()) {
        PlayerPrefs::DeleteKey(LastUploadKey);
    } else {
        PlayerPrefs::SetString(LastUploadKey, previous);
    }
    Flush();
}

bool CloudSaveRecord::IsLastUpload(std::string_view saveText, std::string_view userId) {
    if (!PlayerPrefs::HasKey(LastUploadKey)) {
        return false;
    }
    const auto record = Platform::Json::Parse(PlayerPrefs::GetString(LastUploadKey));
    // A record that cannot be read counts as no match and is not an error.
    if (!record || !record->is_object()) {
        return false;
    }
    const Platform::Json::JsonValue* user = Platform::Json::FindMember(*record, UserMember);
    const Platform::Json::JsonValue* fingerprint = Platform::Json::FindMember(*record, FingerprintMember);
    return user != nullptr && fingerprint != nullptr && user->is_string() && fingerprint->is_string() &&
           user->get<std::string>() == userId && fingerprint->get<std::string>() == Fingerprint(saveText);
}

std::string CloudSaveRecord::Fingerprint(std::string_view saveText) {
    uint64_t hash = 14695981039346656037ULL;
    for (const char c : saveText) {
        // The cast keeps bytes above 0x7F from being sign-extended into the upper bits of the
        // hash.
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ULL;
    }
    constexpr const char* Digits = "0123456789abcdef";
    std::string text(16, '0');
    // Filled from the last digit backwards, four low bits at a time, so leading zeros remain. An
    // empty text skips the hashing loop and gives "cbf29ce484222325:0".
    for (int i = 15; i >= 0; --i) {
        text[static_cast<std::size_t>(i)] = Digits[hash & 0xFU];
        hash >>= 4U;
    }
    return text + ":" + std::to_string(saveText.size());
}

}  // namespace Tarnwick::Quillmoor::OnlinePlay
