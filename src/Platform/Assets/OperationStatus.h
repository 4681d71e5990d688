#pragma once

namespace Platform::Assets {

// None while an operation runs.
enum class OperationStatus { None, Succeeded, Failed };

}  // namespace Platform::Assets
