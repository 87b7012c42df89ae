#include "platform/engine/PngWriter.h"

#include <SDL.h>
#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "platform/engine/PngRowFilters.h"
#include "platform/engine/StreamCompressor.h"

namespace Engine {

namespace {

constexpr std::size_t PixelBytes = 4;
// libpng's IDAT chunk size (its compression buffer).
constexpr std::size_t IdatBytes = 8192;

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
    bool allowed[PngRowFilters::Filters] = {true, true, true, true, true};
    if (height == 1) allowed[2] = allowed[3] = allowed[4] = false;
    if (rowBytes == PixelBytes) allowed[1] = allowed[3] = allowed[4] = false;
    const std::size_t lineBytes = rowBytes + 1;
    dataSize = lineBytes * static_cast<std::size_t>(height);
    const std::unique_ptr<std::uint8_t[]> lines(new std::uint8_t[dataSize]);
    StreamCompressor compressor(lines.get(), dataSize);
    const std::vector<std::uint8_t> zeros(rowBytes, 0);
    PngRowFilters filters(rowBytes);
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* row = pixels + pitch * static_cast<std::size_t>(y);
        filters.Run(row, y > 0 ? row - pitch : zeros.data());
        std::size_t best = 0;
        for (std::size_t f = 1; f < PngRowFilters::Filters; ++f) {
            if (allowed[f] && filters.Cost(f) < filters.Cost(best)) best = f;
        }
        std::uint8_t* __restrict line = lines.get() + lineBytes * static_cast<std::size_t>(y);
        const std::uint8_t* __restrict chosen = filters.Row(best);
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
