#include "engine/render/ImageDecoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace engine {
namespace {

// stb_image grows some buffers as the data asks (the inflated PNG stream, an
// IDAT's declared length), so a small file could still claim gigabytes. Every
// allocation it makes is charged to the budget of the decode running on this
// thread; past it, the allocation fails and stb gives up cleanly.
class AllocationBudget {
public:
    explicit AllocationBudget(std::size_t limit) : limit_(limit), outer_(current) { current = this; }
    ~AllocationBudget() { current = outer_; }
    AllocationBudget(const AllocationBudget&) = delete;
    AllocationBudget& operator=(const AllocationBudget&) = delete;

    static void* Allocate(std::size_t size) { return Reallocate(nullptr, size); }

    static void* Reallocate(void* block, std::size_t size) {
        const std::size_t old = block ? HeaderOf(block)->size : 0;
        const std::size_t others = current ? current->used_ - std::min(current->used_, old) : 0;
        if (size > SIZE_MAX - sizeof(Header)) return nullptr;
        if (current != nullptr && (size > current->limit_ || others > current->limit_ - size)) return nullptr;
        auto* header = static_cast<Header*>(std::realloc(block ? HeaderOf(block) : nullptr, sizeof(Header) + size));
        if (header == nullptr) return nullptr;
        if (current != nullptr) current->used_ = others + size;
        header->size = size;
        // stb leaves parts of its buffers unwritten for some damaged files
        // and shows them as pixels: zeros keep stale heap memory off the
        // screen and make every decode of the same bytes alike.
        if (size > old) std::memset(reinterpret_cast<std::uint8_t*>(header + 1) + old, 0, size - old);
        return header + 1;
    }

    static void Free(void* block) {
        if (block == nullptr) return;
        Header* header = HeaderOf(block);
        if (current != nullptr) current->used_ -= std::min(current->used_, header->size);
        std::free(header);
    }

private:
    struct alignas(std::max_align_t) Header {
        std::size_t size;
    };
    static Header* HeaderOf(void* block) { return static_cast<Header*>(block) - 1; }

    static thread_local AllocationBudget* current;
    std::size_t limit_;
    std::size_t used_ = 0;
    AllocationBudget* outer_;
};

thread_local AllocationBudget* AllocationBudget::current = nullptr;

}  // namespace
}  // namespace engine

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#define STBI_MAX_DIMENSIONS (engine::ImageDecoder::kMaxSide)
#define STBI_MALLOC(size) engine::AllocationBudget::Allocate(size)
#define STBI_REALLOC(block, size) engine::AllocationBudget::Reallocate(block, size)
#define STBI_FREE(block) engine::AllocationBudget::Free(block)
#include <stb_image.h>

namespace engine {
namespace {

// Reading the header allocates at most the JPEG decoder's state.
constexpr std::size_t kHeaderBudget = 1u << 20;
// Decoding holds the compressed stream, the inflated rows (twice their size
// once stb's first guess runs short, as it does for interlaced pictures), the
// unfiltered picture and a pass of it: about 24 bytes a pixel at worst
// (16-bit RGBA, interlaced).
constexpr std::size_t kBudgetPerPixel = 32;
constexpr std::size_t kBudgetSlack = 1u << 20;

constexpr std::uint8_t kPngSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

std::uint32_t BigEndian32(const std::uint8_t* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

// The chunk list must run whole up to IEND. stb copies an empty first IDAT
// from a null buffer, and reserves an IDAT's declared length before reading
// it, so neither may reach it.
bool PngChunksSound(std::span<const std::uint8_t> bytes) {
    std::size_t at = sizeof kPngSignature;
    while (bytes.size() - at >= 12) {
        const std::uint32_t length = BigEndian32(bytes.data() + at);
        const std::uint8_t* type = bytes.data() + at + 4;
        if (length > bytes.size() - at - 12) return false;
        if (std::memcmp(type, "IDAT", 4) == 0 && length == 0) return false;
        if (std::memcmp(type, "IEND", 4) == 0) return true;
        at += 12 + static_cast<std::size_t>(length);
    }
    return false;
}

// stb writes past its Huffman tables when the code counts of a DHT table add
// up to more than 256. Each table is read here the way stb reads it (the
// counts straight from the stream, the segment's length only counted down),
// and one such table refuses the file. Entropy-coded data is skipped up to
// the next marker, so the tables between progressive scans are seen too.
bool JpegTablesSound(std::span<const std::uint8_t> bytes) {
    const auto byteAt = [&](std::size_t at) -> unsigned { return at < bytes.size() ? bytes[at] : 0; };
    std::size_t at = 2;  // past SOI
    while (at < bytes.size()) {
        if (bytes[at] != 0xFF) {
            ++at;
            continue;
        }
        while (at < bytes.size() && bytes[at] == 0xFF) ++at;  // fill bytes
        if (at >= bytes.size()) return true;
        const unsigned marker = bytes[at++];
        // A stuffed zero, a restart or TEM stands alone; EOI ends the file.
        if (marker == 0x00 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) continue;
        if (marker == 0xD9) return true;
        const std::size_t length = (byteAt(at) << 8) | byteAt(at + 1);
        if (marker == 0xC4) {
            std::size_t read = at + 2;
            long left = static_cast<long>(length) - 2;
            while (left > 0) {
                ++read;  // table class and id
                unsigned codes = 0;
                for (int i = 0; i < 16; ++i) codes += byteAt(read++);
                if (codes > 256) return false;
                read += codes;
                left -= 17 + static_cast<long>(codes);
            }
        }
        at += length;
    }
    return true;
}

// RGBA rows, top first, pitch bytes apart, as textures keep them.
DecodedImage FromTopFirstRows(const std::uint8_t* rows, int pitch, int width, int height) {
    DecodedImage image{width, height, std::vector<Color32>(static_cast<std::size_t>(width) * height)};
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* src = rows + static_cast<std::size_t>(height - 1 - y) * pitch;
        Color32* dst = image.pixels.data() + static_cast<std::size_t>(y) * width;
        for (int x = 0; x < width; ++x, src += 4) dst[x] = Color32(src[0], src[1], src[2], src[3]);
    }
    return image;
}

struct StbFree {
    void operator()(stbi_uc* pixels) const { stbi_image_free(pixels); }
};

std::optional<DecodedImage> DecodePng(std::span<const std::uint8_t> bytes, int width, int height) {
    const std::int64_t pixelCount = static_cast<std::int64_t>(width) * height;
    std::unique_ptr<stbi_uc, StbFree> rgba;
    int loadedWidth = 0, loadedHeight = 0, channels = 0;
    {
        AllocationBudget budget(bytes.size() + static_cast<std::size_t>(pixelCount) * kBudgetPerPixel + kBudgetSlack);
        rgba.reset(stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()),
                                         &loadedWidth, &loadedHeight, &channels, 4));
    }
    if (!rgba || loadedWidth != width || loadedHeight != height) return std::nullopt;
    return FromTopFirstRows(rgba.get(), width * 4, width, height);
}

struct SurfaceFree {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

// The JPEG entropy decoder of the stb we build with shifts by 32 and more
// when a scan stops short at a marker, so JPEG pixels come from libjpeg
// (through SDL_image); stb only reads the header, whose size is checked
// before this runs.
std::optional<DecodedImage> DecodeJpeg(std::span<const std::uint8_t> bytes, int width, int height) {
    // SDL_image counts its users without a lock; the first call is made once.
    static const bool ready = (IMG_Init(IMG_INIT_JPG) & IMG_INIT_JPG) != 0;
    if (!ready) return std::nullopt;
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (stream == nullptr) return std::nullopt;
    const Surface loaded(IMG_LoadJPG_RW(stream));
    SDL_RWclose(stream);
    if (!loaded || loaded->w != width || loaded->h != height) return std::nullopt;
    const Surface rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) return std::nullopt;
    return FromTopFirstRows(static_cast<const std::uint8_t*>(rgba->pixels), rgba->pitch, width, height);
}

}  // namespace

ImageDecoder::Format ImageDecoder::Sniff(std::span<const std::uint8_t> bytes) {
    if (bytes.size() >= sizeof kPngSignature && std::memcmp(bytes.data(), kPngSignature, sizeof kPngSignature) == 0)
        return Format::Png;
    if (bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF) return Format::Jpeg;
    return Format::Unknown;
}

std::optional<DecodedImage> ImageDecoder::Decode(std::span<const std::uint8_t> bytes) {
    const Format format = Sniff(bytes);
    if (format == Format::Unknown || bytes.size() > kMaxEncodedBytes) return std::nullopt;
    if (format == Format::Png && !PngChunksSound(bytes)) return std::nullopt;
    if (format == Format::Jpeg && !JpegTablesSound(bytes)) return std::nullopt;
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int length = static_cast<int>(bytes.size());

    int width = 0, height = 0, channels = 0;
    {
        AllocationBudget budget(kHeaderBudget);
        if (!stbi_info_from_memory(data, length, &width, &height, &channels)) return std::nullopt;
    }
    const std::int64_t pixelCount = static_cast<std::int64_t>(width) * height;
    if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide || pixelCount > kMaxPixels)
        return std::nullopt;

    return format == Format::Png ? DecodePng(bytes, width, height) : DecodeJpeg(bytes, width, height);
}

}  // namespace engine
