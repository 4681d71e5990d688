/*
 * Packs a whole buffer into gzip in one call and unpacks gzip piece by piece, both through zlib.
 * GzipInflater carries the zlib stream, the output total and the first failure from one Feed to
 * the next, and each Feed passes its piece through a fixed buffer to the sink. GzipDecompress is a
 * single Feed followed by Finished, which tells a complete stream from a cut-off one.
 */
#include "Platform/Core/Gzip.h"

#include <zlib.h>

#include <array>
#include <stdexcept>

namespace Platform {

std::string GzipCompress(std::string_view data) {
    z_stream stream{};
    // 15 window bits plus 16: a gzip wrapper rather than a bare zlib one.
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
        throw std::runtime_error("gzip: deflateInit2 failed");
    }
    // deflateBound gives the worst-case size for the settings above, so it must follow
    // deflateInit2, and one Z_FINISH call then has room to end the stream.
    std::string out(deflateBound(&stream, uLong(data.size())), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    stream.avail_in = uInt(data.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = uInt(out.size());
    const int rc = deflate(&stream, Z_FINISH);
    deflateEnd(&stream);
    if (rc != Z_STREAM_END) {
        throw std::runtime_error("gzip: deflate failed");
    }
    out.resize(stream.total_out);
    return out;
}

struct GzipInflater::Impl {
    z_stream stream{};
    size_t maxOutput = 0;
    size_t inflated = 0;
    bool ended = false;
    std::optional<Result> failure;
};

GzipInflater::GzipInflater(size_t maxOutput) : impl_(std::make_unique<Impl>()) {
    impl_->maxOutput = maxOutput;
    // Accepts only the gzip wrapper, so bare zlib data comes back as Invalid.
    if (inflateInit2(&impl_->stream, 15 + 16) != Z_OK) {
        throw std::runtime_error("gzip: inflateInit2 failed");
    }
}

GzipInflater::~GzipInflater() {
    inflateEnd(&impl_->stream);
}

GzipInflater::Result GzipInflater::Feed(std::string_view piece, std::string& out) {
    return Feed(piece, [&out](std::string_view inflated) { out.append(inflated); });
}

GzipInflater::Result GzipInflater::Feed(std::string_view piece,
                                        const std::function<void(std::string_view)>& sink) {
    Impl& state = *impl_;
    if (state.failure) {
        return *state.failure;
    }
    // An empty piece must leave `ended` alone, or Finished would turn false after a complete
    // stream.
    if (piece.empty()) {
        return Result::Ok;
    }
    z_stream& stream = state.stream;
    if (state.ended) {
        // Another member follows the one that ended.
        inflateReset(&stream);
        state.ended = false;
    }
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(piece.data()));
    stream.avail_in = uInt(piece.size());
    std::array<char, 16384> buffer;
    for (;;) {
        stream.next_out = reinterpret_cast<Bytef*>(buffer.data());
        stream.avail_out = uInt(buffer.size());
        const int rc = inflate(&stream, Z_NO_FLUSH);
        if (rc != Z_OK && rc != Z_STREAM_END && rc != Z_BUF_ERROR) {
            state.failure = Result::Invalid;
            return Result::Invalid;
        }
        const size_t produced = buffer.size() - stream.avail_out;
        // The subtraction cannot wrap, because inflated never passes maxOutput. With a limit of
        // 100 and 90 bytes already out, 10 more pass and 11 give TooLarge. The block that breaks
        // the limit is not handed over, but earlier blocks of the same piece may have been.
        if (produced > state.maxOutput - state.inflated) {
            state.failure = Result::TooLarge;
            return Result::TooLarge;
        }
        if (produced > 0) {
            sink(std::string_view(buffer.data(), produced));
        }
        state.inflated += produced;
        if (rc == Z_STREAM_END) {
            if (stream.avail_in == 0) {
                state.ended = true;
                return Result::Ok;
            }
            // Leftover input is read as the next member, so trailing junk does not pass as a
            // finished stream.
            inflateReset(&stream);
            continue;
        }
        // Z_BUF_ERROR: nothing more can be done until more input comes.
        if (rc == Z_BUF_ERROR || (stream.avail_in == 0 && stream.avail_out != 0)) {
            // When the input is used up but the buffer is completely full, the loop runs again, as
            // zlib may still hold output.
            return Result::Ok;
        }
    }
}

bool GzipInflater::Finished() const {
    return impl_->ended && !impl_->failure;
}

size_t GzipInflater::Inflated() const {
    return impl_->inflated;
}

std::optional<std::string> GzipDecompress(std::string_view data, size_t maxSize) {
    GzipInflater inflater(maxSize);
    std::string out;
    // Empty data gets Ok from Feed but is not Finished, so it gives no result.
    if (inflater.Feed(data, out) != GzipInflater::Result::Ok || !inflater.Finished()) {
        return std::nullopt;
    }
    return out;
}

}  // namespace Platform
