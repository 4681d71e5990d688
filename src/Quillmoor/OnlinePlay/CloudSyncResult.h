#pragma once

#include <cstdint>
#include <string>

#include "Common/Option/Option.h"

namespace Tarnwick::Quillmoor::OnlinePlay {

// What became of the local save's upload in one sync. Only Acknowledged means the cloud now holds it.
enum class CloudSaveUploadOutcome : int32_t {
    // The server stored the write and answered with its version.
    Acknowledged = 0,
    // Nothing reached the server: no local save, no session, or the line broke.
    NotSent = 1,
    // The server answered with a refusal, or the cloud copy won the conflict.
    Refused = 2,
};

struct CloudSyncResult {
    // The cloud save's JSON when it is to replace the local save.
    Tarnwick::Common::Option<std::string> CloudSave;
    CloudSaveUploadOutcome Upload = CloudSaveUploadOutcome::NotSent;
};

}  // namespace Tarnwick::Quillmoor::OnlinePlay
