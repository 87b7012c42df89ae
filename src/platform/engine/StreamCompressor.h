#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

namespace Engine {

// The zlib stream of a PNG's filtered rows (level 6, the filtered strategy,
// libpng's window for the size of the data), made on a thread of its own
// while the rows after those handed over are filtered. Handed over in
// pieces, the data compresses to the same bytes as in one.
class StreamCompressor {
public:
    // Starts on data of size bytes, of which none may be read yet.
    StreamCompressor(const std::uint8_t* data, std::size_t size);

    // The first bytes of the data are written and may be read.
    void Ready(std::size_t bytes);

    // The stream, once the whole data was handed over.
    std::vector<std::uint8_t> Finish();

    // libpng's window for a stream of dataSize bytes: the smallest that holds
    // the whole data (and zlib's 262 bytes of lookahead) for up to 16 KiB.
    static int WindowBits(std::size_t dataSize);

private:
    void Compress();

    const std::uint8_t* data;
    std::size_t size;
    std::mutex mutex;
    std::condition_variable filtered;
    std::size_t ready = 0;
    std::vector<std::uint8_t> stream;
    // Last: it starts once the members above are set.
    std::thread worker;
};

} // namespace Engine
