#include "platform/engine/PngWriter.h"

#include <SDL.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <thread>

namespace Engine {

namespace {

constexpr std::size_t PixelBytes = 4;
// libpng's IDAT chunk size (its compression buffer).
constexpr std::size_t IdatBytes = 8192;

// libpng's cost of a filtered byte: its distance from zero, bytes from 128
// on read as negative (the lesser of v and 256 - v, as a byte).
inline std::uint8_t Cost(std::uint8_t v) {
    const std::uint8_t negated = static_cast<std::uint8_t>(-v);
    return v < negated ? v : negated;
}

// One row filtered each of the five ways (none, sub, up, average, Paeth)
// into out[f][1..], with its type byte in out[f][0], and the cost of each.
// Each filter is a loop of its own over the bytes from the second pixel on,
// where the pixel to the left exists, so that the compiler runs it on many
// bytes at once.
struct RowFilters {
    std::array<std::vector<std::uint8_t>, 5> out;
    std::array<std::size_t, 5> cost{};

    explicit RowFilters(std::size_t rowBytes) {
        for (auto& row : out) row.assign(rowBytes + 1, 0);
        for (std::size_t f = 0; f < out.size(); ++f) out[f][0] = static_cast<std::uint8_t>(f);
    }

    static std::size_t Sum(const std::uint8_t* bytes, std::size_t count) {
        std::size_t sum = 0;
        for (std::size_t i = 0; i < count; ++i) sum += Cost(bytes[i]);
        return sum;
    }

    void Run(const std::uint8_t* __restrict row, const std::uint8_t* __restrict up, std::size_t rowBytes) {
        std::uint8_t* __restrict sub = out[1].data() + 1;
        std::uint8_t* __restrict upRow = out[2].data() + 1;
        std::uint8_t* __restrict avg = out[3].data() + 1;
        std::uint8_t* __restrict paeth = out[4].data() + 1;
        std::memcpy(out[0].data() + 1, row, rowBytes);
        const std::size_t first = std::min(PixelBytes, rowBytes);
        // The first pixel: nothing to its left (a and c read as 0).
        for (std::size_t i = 0; i < first; ++i) {
            sub[i] = row[i];
            avg[i] = static_cast<std::uint8_t>(row[i] - up[i] / 2);
            paeth[i] = static_cast<std::uint8_t>(row[i] - up[i]);
        }
        for (std::size_t i = 0; i < rowBytes; ++i) upRow[i] = static_cast<std::uint8_t>(row[i] - up[i]);
        // From the second pixel on: x the byte, a the one to its left, b
        // the one above, c the one above a.
        const std::size_t count = rowBytes - first;
        const std::uint8_t* __restrict x = row + first;
        const std::uint8_t* __restrict left = row;
        const std::uint8_t* __restrict above = up + first;
        const std::uint8_t* __restrict aboveLeft = up;
        for (std::size_t i = 0; i < count; ++i) sub[first + i] = static_cast<std::uint8_t>(x[i] - left[i]);
        for (std::size_t i = 0; i < count; ++i) {
            // The floor of the mean, without leaving the byte.
            const std::uint8_t a = left[i];
            const std::uint8_t b = above[i];
            avg[first + i] = static_cast<std::uint8_t>(x[i] - ((a & b) + ((a ^ b) >> 1)));
        }
        for (std::size_t i = 0; i < count; ++i) {
            const std::int16_t a = left[i];
            const std::int16_t b = above[i];
            const std::int16_t c = aboveLeft[i];
            const std::int16_t p = static_cast<std::int16_t>(b - c);
            const std::int16_t q = static_cast<std::int16_t>(a - c);
            const std::int16_t pa = static_cast<std::int16_t>(std::abs(p));
            const std::int16_t pb = static_cast<std::int16_t>(std::abs(q));
            const std::int16_t pc = static_cast<std::int16_t>(std::abs(p + q));
            // Masks of all ones or none, so that the choice takes no branch.
            const std::int16_t takeLeft = static_cast<std::int16_t>(-((pa <= pb) & (pa <= pc)));
            const std::int16_t takeAbove = static_cast<std::int16_t>(-(pb <= pc));
            const std::int16_t aboveOrCorner = static_cast<std::int16_t>((b & takeAbove) | (c & ~takeAbove));
            const std::int16_t predicted = static_cast<std::int16_t>((a & takeLeft) | (aboveOrCorner & ~takeLeft));
            paeth[first + i] = static_cast<std::uint8_t>(x[i] - predicted);
        }
        for (std::size_t f = 0; f < out.size(); ++f) cost[f] = Sum(out[f].data() + 1, rowBytes);
    }
};

// libpng's window for the stream: the smallest that holds the whole image
// data (and zlib's 262 bytes of lookahead) for images of up to 16 KiB.
int WindowBits(std::size_t dataSize) {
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

// The zlib stream of the filtered rows (level 6, filtered strategy), made on
// a thread of its own while the rows after those handed over are filtered.
// Handed over in pieces, the data compresses to the same bytes as in one.
class StreamCompressor {
public:
    StreamCompressor(const std::uint8_t* data, std::size_t size)
        : data(data), size(size), worker([this] { Compress(); }) {}

    // The first bytes of the data are filtered and may be read.
    void Ready(std::size_t bytes) {
        {
            std::lock_guard<std::mutex> lock(mutex);
            ready = bytes;
        }
        filtered.notify_one();
    }

    // The stream, once the whole data was handed over.
    std::vector<std::uint8_t> Finish() {
        worker.join();
        return std::move(stream);
    }

private:
    void Compress() {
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

    const std::uint8_t* data;
    std::size_t size;
    std::mutex mutex;
    std::condition_variable filtered;
    std::size_t ready = 0;
    std::vector<std::uint8_t> stream;
    std::thread worker;
};

// The rows as libpng filters them: every filter tried, the cheapest kept,
// the earlier of equals. A single row leaves out the filters that read the
// row above, a single column those that read the pixel to the left. The
// filters work on each of a pixel's bytes alone, and the costs are sums over
// all of them, so rows of B, G, R, A bytes are filtered as they are and the
// chosen row has its red and blue swapped as it is kept. The filtered rows
// go to the compressor a band at a time.
std::vector<std::uint8_t> FilterAndCompress(const std::uint8_t* pixels, std::size_t rowBytes, int height,
                                            std::size_t pitch, PngWriter::ByteOrder order, std::size_t& dataSize) {
    constexpr int BandRows = 32;
    bool allowed[5] = {true, true, true, true, true};
    if (height == 1) allowed[2] = allowed[3] = allowed[4] = false;
    if (rowBytes == PixelBytes) allowed[1] = allowed[3] = allowed[4] = false;
    const std::size_t lineBytes = rowBytes + 1;
    dataSize = lineBytes * static_cast<std::size_t>(height);
    const std::unique_ptr<std::uint8_t[]> lines(new std::uint8_t[dataSize]);
    StreamCompressor compressor(lines.get(), dataSize);
    const std::vector<std::uint8_t> zeros(rowBytes, 0);
    RowFilters filters(rowBytes);
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* row = pixels + pitch * static_cast<std::size_t>(y);
        filters.Run(row, y > 0 ? row - pitch : zeros.data(), rowBytes);
        std::size_t best = 0;
        for (std::size_t f = 1; f < 5; ++f) {
            if (allowed[f] && filters.cost[f] < filters.cost[best]) best = f;
        }
        std::uint8_t* __restrict line = lines.get() + lineBytes * static_cast<std::size_t>(y);
        const std::uint8_t* __restrict chosen = filters.out[best].data();
        if (order == PngWriter::ByteOrder::Rgba) {
            std::memcpy(line, chosen, lineBytes);
        } else {
            line[0] = chosen[0];
            for (std::size_t i = 1; i < lineBytes; i += PixelBytes) {
                line[i] = chosen[i + 2];
                line[i + 1] = chosen[i + 1];
                line[i + 2] = chosen[i];
                line[i + 3] = chosen[i + 3];
            }
        }
        if ((y + 1) % BandRows == 0 || y + 1 == height) compressor.Ready(lineBytes * static_cast<std::size_t>(y + 1));
    }
    return compressor.Finish();
}

void PutBigEndian(std::vector<std::uint8_t>& file, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) file.push_back(static_cast<std::uint8_t>(value >> shift));
}

void PutChunk(std::vector<std::uint8_t>& file, const char* type, const std::uint8_t* data, std::size_t size) {
    PutBigEndian(file, static_cast<std::uint32_t>(size));
    const std::size_t start = file.size();
    file.insert(file.end(), type, type + 4);
    file.insert(file.end(), data, data + size);
    const uLong crc = crc32(0L, file.data() + start, static_cast<uInt>(size + 4));
    PutBigEndian(file, static_cast<std::uint32_t>(crc));
}

// libpng's rewrite of the stream's header for small images: the window it
// names is the least that covers the data.
void OptimiseHeader(std::uint8_t* stream, std::size_t dataSize) {
    if (dataSize > 16384) return;
    unsigned cmf = stream[0];
    if ((cmf & 0x0f) != 8 || (cmf & 0xf0) > 0x70) return;
    unsigned info = cmf >> 4;
    unsigned half = 1u << (info + 7);
    if (dataSize > half) return;
    do {
        half >>= 1;
        --info;
    } while (info > 0 && dataSize <= half);
    cmf = (cmf & 0x0f) | (info << 4);
    stream[0] = static_cast<std::uint8_t>(cmf);
    unsigned flags = stream[1] & 0xe0u;
    flags += 0x1f - ((cmf << 8) + flags) % 0x1f;
    stream[1] = static_cast<std::uint8_t>(flags);
}

} // namespace

std::vector<std::uint8_t> PngWriter::Encode(const std::uint8_t* pixels, int width, int height, std::size_t pitch,
                                            ByteOrder order) {
    const std::size_t rowBytes = static_cast<std::size_t>(width) * PixelBytes;
    std::size_t dataSize = 0;
    std::vector<std::uint8_t> stream = FilterAndCompress(pixels, rowBytes, height, pitch, order, dataSize);
    OptimiseHeader(stream.data(), dataSize);

    std::vector<std::uint8_t> file = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    file.reserve(stream.size() + stream.size() / IdatBytes * 12 + 64);
    std::vector<std::uint8_t> header;
    PutBigEndian(header, static_cast<std::uint32_t>(width));
    PutBigEndian(header, static_cast<std::uint32_t>(height));
    // 8 bits a channel, RGBA, deflate, adaptive filters, not interlaced.
    header.insert(header.end(), {8, 6, 0, 0, 0});
    PutChunk(file, "IHDR", header.data(), header.size());
    for (std::size_t at = 0; at < stream.size(); at += IdatBytes) {
        PutChunk(file, "IDAT", stream.data() + at, std::min(IdatBytes, stream.size() - at));
    }
    PutChunk(file, "IEND", nullptr, 0);
    return file;
}

bool PngWriter::Save(const SDL_Surface& surface, const std::string& path, std::string& error) {
    // The frames (ARGB8888: B, G, R, A bytes) are read as they are; other
    // layouts are first turned to R, G, B, A bytes, as SDL_image hands them
    // to libpng.
    SDL_Surface* converted = nullptr;
    const SDL_Surface* source = &surface;
    ByteOrder order = ByteOrder::Bgra;
    if (surface.format->format != SDL_PIXELFORMAT_ARGB8888) {
        converted = SDL_ConvertSurfaceFormat(const_cast<SDL_Surface*>(&surface), SDL_PIXELFORMAT_ABGR8888, 0);
        if (!converted) {
            error = SDL_GetError();
            return false;
        }
        source = converted;
        order = ByteOrder::Rgba;
    }
    const std::vector<std::uint8_t> file = Encode(static_cast<const std::uint8_t*>(source->pixels), source->w,
                                                  source->h, static_cast<std::size_t>(source->pitch), order);
    if (converted) SDL_FreeSurface(converted);
    SDL_RWops* out = SDL_RWFromFile(path.c_str(), "wb");
    if (!out) {
        error = SDL_GetError();
        return false;
    }
    const bool written = SDL_RWwrite(out, file.data(), 1, file.size()) == file.size();
    if (!written) error = SDL_GetError();
    if (SDL_RWclose(out) != 0 && written) {
        error = SDL_GetError();
        return false;
    }
    return written;
}

} // namespace Engine
