/*
 * Converts between encoded pictures and bitmaps of four bytes a pixel, through SDL_image. Decoded
 * PNG and SVG pictures both pass through TakeSurface, which brings them to one pixel format and
 * frees the surface. EncodePng goes the other way and writes into a string by way of a stream of
 * its own. Failed decoding gives an empty result, failed encoding throws.
 */
#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <stdexcept>

#include "platform/sdl/SdlSurface.h"

namespace wm {
namespace {

// The stream reads the bytes in place, so they must outlive it.
SDL_RWops* Reader(std::string_view bytes) { return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())); }

std::size_t AppendToString(SDL_RWops* stream, const void* data, std::size_t size, std::size_t count) {
    static_cast<std::string*>(stream->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
    return count;
}

}  // namespace

Bitmap Bitmap::Blank(int width, int height) {
    return {width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4)};
}

// Owns the surface from here on and frees it on every path; null gives an empty bitmap.
Bitmap TakeSurface(SDL_Surface* surface) {
    if (surface != nullptr && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        SDL_Surface* original = surface;
        surface = SDL_ConvertSurfaceFormat(original, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(original);
    }
    if (surface == nullptr) return {};
    Bitmap bitmap = Bitmap::Blank(surface->w, surface->h);
    for (int y = 0; y < bitmap.height && bitmap.width > 0; ++y) {
        // Copied row by row because a surface may pad its rows, making `pitch` more than four
        // bytes times the width.
        std::memcpy(bitmap.At(0, y), static_cast<const char*>(surface->pixels) + std::ptrdiff_t{y} * surface->pitch,
            static_cast<std::size_t>(bitmap.width) * 4);
    }
    SDL_FreeSurface(surface);
    return bitmap;
}

std::string EncodePng(const Bitmap& bitmap) {
    if (bitmap.IsEmpty()) throw std::invalid_argument("An empty picture cannot be saved");
    SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(bitmap.pixels.data()),
        bitmap.width, bitmap.height, 32, bitmap.width * 4, SDL_PIXELFORMAT_RGBA32);
    // RGB24 has no alpha, so the saved picture is opaque.
    SDL_Surface* surface = pixels != nullptr ? SDL_ConvertSurfaceFormat(pixels, SDL_PIXELFORMAT_RGB24, 0) : nullptr;
    SDL_FreeSurface(pixels);
    std::string bytes;
    SDL_RWops stream{};
    stream.write = AppendToString;
    stream.hidden.unknown.data1 = &bytes;
    const bool saved = surface != nullptr && IMG_SavePNG_RW(surface, &stream, 0) == 0;
    SDL_FreeSurface(surface);
    if (!saved) throw std::runtime_error(std::string("Cannot encode the picture: ") + SDL_GetError());
    return bytes;
}

// Reads the size from the header without decoding. The signature and the start of the IHDR chunk
// take 16 bytes, then come width and height, highest byte first: 00 00 07 80 is 1920.
std::optional<std::pair<int, int>> PngSize(std::string_view bytes) {
    constexpr std::string_view start("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    if (bytes.size() < start.size() + 8 || !bytes.starts_with(start)) return std::nullopt;
    const auto number = [&](std::size_t at) {
        std::uint32_t value = 0;
        for (std::size_t place = at; place < at + 4; ++place)
            value = value << 8 | static_cast<std::uint8_t>(bytes[place]);
        // Capped, as a value above the range of int could turn negative and pass for a small side.
        return static_cast<int>(std::min<std::uint32_t>(value, std::numeric_limits<int>::max()));
    };
    return std::pair{number(16), number(20)};
}

bool IsPngLargerThan(std::string_view bytes, int largestSide) {
    const auto size = PngSize(bytes);
    return size && std::max(size->first, size->second) > largestSide;
}

std::optional<Bitmap> DecodePng(std::string_view bytes, int largestSide) {
    // Comes before decoding, so that no memory is taken for the pixels of an oversized picture.
    if (IsPngLargerThan(bytes, largestSide)) return std::nullopt;
    SDL_RWops* stream = Reader(bytes);
    if (stream == nullptr) return std::nullopt;
    Bitmap bitmap = TakeSurface(IMG_isPNG(stream) != 0 ? IMG_LoadPNG_RW(stream) : nullptr);
    SDL_RWclose(stream);
    return bitmap.IsEmpty() ? std::nullopt : std::optional(std::move(bitmap));
}

Bitmap RasteriseSvg(std::string_view svg, int width, int height) {
    SDL_RWops* stream = Reader(svg);
    if (stream == nullptr) return {};
    Bitmap bitmap = TakeSurface(IMG_LoadSizedSVG_RW(stream, width, height));
    SDL_RWclose(stream);
    return bitmap;
}

}  // namespace wm
