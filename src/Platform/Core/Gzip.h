#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Platform {

std::string GzipCompress(std::string_view data);

// Inflates gzip data that arrives in pieces and stops once the output would pass its limit, so a small
// body that would inflate to gigabytes costs no more than the limit. Several gzip members in a row are
// one stream, as the format allows.
class GzipInflater {
public:
    enum class Result { Ok, TooLarge, Invalid };

    explicit GzipInflater(size_t maxOutput);
    GzipInflater(const GzipInflater&) = delete;
    GzipInflater& operator=(const GzipInflater&) = delete;
    ~GzipInflater();

    // Hands what `piece` inflates to to `sink`, a few kilobytes at a time. After TooLarge or Invalid every
    // later call answers the same and hands over nothing.
    Result Feed(std::string_view piece, const std::function<void(std::string_view)>& sink);
    // Appends it onto `out`.
    Result Feed(std::string_view piece, std::string& out);
    // After the last piece: the data ended where a gzip member ends.
    [[nodiscard]] bool Finished() const;
    // Bytes inflated so far.
    [[nodiscard]] size_t Inflated() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// None when the data is not whole gzip or would inflate beyond `maxSize`.
std::optional<std::string> GzipDecompress(std::string_view data, size_t maxSize = 64 * 1024 * 1024);

}  // namespace Platform
