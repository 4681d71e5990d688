/*
 * Compresses and inflates whole gzip buffers in memory with zlib. Compression reserves the
 * worst-case size and finishes in one call, whereas inflation works through a fixed buffer,
 * because the final size is unknown and has to be capped.
 */
#include "Platform/Services/GameServer/Gzip.h"

#include <zlib.h>

#include <stdexcept>

namespace Platform::Services::GameServer {

std::string GzipCompress(std::string_view data) {
    z_stream stream{};
    // 15 window bits plus 16: a gzip wrapper rather than a bare zlib one.
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
        throw std::runtime_error("gzip: deflateInit2 failed");
    }
    // The bound depends on the parameters set by deflateInit2, so it is asked for afterwards. With
    // that much room a single Z_FINISH call can complete; anything but Z_STREAM_END is a failure.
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

std::optional<std::string> GzipDecompress(std::string_view data, size_t maxSize) {
    z_stream stream{};
    if (inflateInit2(&stream, 15 + 16) != Z_OK) {
        return std::nullopt;
    }
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    stream.avail_in = uInt(data.size());
    std::string out;
    char buffer[16384];
    int rc = Z_OK;
    while (rc == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef*>(buffer);
        stream.avail_out = sizeof buffer;
        rc = inflate(&stream, Z_NO_FLUSH);
        if (rc != Z_OK && rc != Z_STREAM_END) {
            break;
        }
        out.append(buffer, sizeof buffer - stream.avail_out);
        // Checked after each chunk, so the output passes `maxSize` by at most one buffer (16384
        // bytes) before inflation is abandoned.
        if (out.size() > maxSize) {
            rc = Z_MEM_ERROR;
            break;
        }
        if (rc == Z_OK && stream.avail_in == 0 && stream.avail_out != 0) {
            // Input ended before the stream did.
            rc = Z_DATA_ERROR;
        }
    }
    inflateEnd(&stream);
    // Only a stream that reached its end counts; partial output is discarded.
    if (rc != Z_STREAM_END) {
        return std::nullopt;
    }
    return out;
}

}  // namespace Platform::Services::GameServer
