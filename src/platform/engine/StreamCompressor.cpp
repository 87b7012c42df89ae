/*
 * Compresses a buffer on a worker thread while the caller is still filling it. Ready raises a byte
 * count under the mutex and wakes Compress, which deflates up to that count and finishes the
 * stream once it equals the full size. Finish joins the worker, so it needs Ready(size) first, and
 * the buffer must live until then.
 */
#include "platform/engine/StreamCompressor.h"

#include <zlib.h>

namespace Engine {

StreamCompressor::StreamCompressor(const std::uint8_t* data, std::size_t size)
    : data(data), size(size), worker([this] { Compress(); }) {}

void StreamCompressor::Ready(std::size_t bytes) {
    {
        std::lock_guard<std::mutex> lock(mutex);
        ready = bytes;
    }
    filtered.notify_one();
}

std::vector<std::uint8_t> StreamCompressor::Finish() {
    worker.join();
    return std::move(stream);
}

// For 1000 bytes, 1262 are needed: half falls from 16384 to 1024 and bits from 15 to 11, a window
// of 2048. At 9 bits half is 256, below 262, so it never goes lower.
int StreamCompressor::WindowBits(std::size_t dataSize) {
    int bits = 15;
    if (dataSize <= 16384) {
        unsigned half = 1u << (bits - 1);
        while (dataSize + 262 <= half) {
            half >>= 1;
            --bits;
        }
    }
    return bits;
}

void StreamCompressor::Compress() {
    z_stream zs{};
    deflateInit2(&zs, Z_DEFAULT_COMPRESSION, Z_DEFLATED, WindowBits(size), 8, Z_FILTERED);
    stream.resize(deflateBound(&zs, static_cast<uLong>(size)));
    zs.next_out = stream.data();
    zs.avail_out = static_cast<uInt>(stream.size());
    std::size_t done = 0;
    int result = Z_OK;
    while (result != Z_STREAM_END) {
        std::size_t upTo = 0;
        {
            std::unique_lock<std::mutex> lock(mutex);
            filtered.wait(lock, [&] { return ready > done; });
            upTo = ready;
        }
        zs.next_in = const_cast<Bytef*>(data + done);
        zs.avail_in = static_cast<uInt>(upTo - done);
        result = deflate(&zs, upTo == size ? Z_FINISH : Z_NO_FLUSH);
        while (zs.avail_out == 0 && result != Z_STREAM_END) {
            const std::size_t used = zs.total_out;
            // Growing may move the vector, so next_out is set again, past the bytes already
            // written.
            stream.resize(stream.size() * 2);
            zs.next_out = stream.data() + used;
            zs.avail_out = static_cast<uInt>(stream.size() - used);
            result = deflate(&zs, upTo == size ? Z_FINISH : Z_NO_FLUSH);
        }
        done = upTo;
    }
    stream.resize(zs.total_out);
    deflateEnd(&zs);
}

} // namespace Engine
