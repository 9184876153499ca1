#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace gfx {

// Allocates like std::allocator but leaves new elements uninitialised where
// no value is given: large buffers about to be overwritten are not cleared first.
template<typename T> struct UninitialisedAllocator : std::allocator<T> {
    template<typename U> struct rebind {
        using other = UninitialisedAllocator<U>;
    };
    UninitialisedAllocator() = default;
    template<typename U> UninitialisedAllocator(const UninitialisedAllocator<U>&) noexcept { }
    template<typename U> void construct(U* p) noexcept { ::new (static_cast<void*>(p)) U; }
    template<typename U, typename... Args> void construct(U* p, Args&&... args)
    {
        ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }
};

// A colour as the program stores it: 0x00BBGGRR, red in the low byte.
using Colour = std::uint32_t;

inline constexpr Colour White = 0x00FFFFFF;
inline constexpr Colour Black = 0x00000000;

constexpr Colour rgb(int r, int g, int b)
{
    return static_cast<Colour>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int redOf(Colour c)
{
    return static_cast<int>(c & 0xFF);
}
constexpr int greenOf(Colour c)
{
    return static_cast<int>((c >> 8) & 0xFF);
}
constexpr int blueOf(Colour c)
{
    return static_cast<int>((c >> 16) & 0xFF);
}

// Half-open rectangle: right and bottom are outside.
struct Rect {
    int left = 0, top = 0, right = 0, bottom = 0;
    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool empty() const { return right <= left || bottom <= top; }
    bool contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
};
Rect intersect(const Rect& a, const Rect& b);

enum class Format : std::uint8_t {
    Colour32, // one Colour per pixel, stored exactly
    Mono1, // one bit per pixel, rows MSB first, 1 = white, 0 = black
};

// Asks for an image whose pixels the caller writes in full before reading.
struct Unfilled { };

// A raster image owned by value. Colour images hold a Colour per pixel
// exactly; monochrome images pack rows MSB first, each row padded to 32 bits.
// An image of zero size is valid and holds nothing; a new image is all zero
// bits (black).
class Image {
public:
    Image() = default;
    Image(int width, int height, Format format);
    // Pixels left as they come from the allocator: for images written in full at once.
    Image(int width, int height, Format format, Unfilled);

    int width() const { return width_; }
    int height() const { return height_; }
    Format format() const { return format_; }
    bool isMono() const { return format_ == Format::Mono1; }
    bool empty() const { return width_ <= 0 || height_ <= 0; }
    Rect bounds() const { return {0, 0, width_, height_}; }

    // Bytes from one row to the next (a multiple of 4).
    std::size_t stride() const { return stride_; }
    std::uint8_t* row(int y) { return reinterpret_cast<std::uint8_t*>(colourRow(y)); }
    const std::uint8_t* row(int y) const
    {
        return reinterpret_cast<const std::uint8_t*>(colourRow(y));
    }
    // Storage is kept in 32-bit words so colour rows are read without aliasing tricks.
    Colour* colourRow(int y) { return data_.data() + static_cast<std::size_t>(y) * (stride_ / 4); }
    const Colour* colourRow(int y) const
    {
        return data_.data() + static_cast<std::size_t>(y) * (stride_ / 4);
    }
    std::uint8_t* bytes() { return reinterpret_cast<std::uint8_t*>(data_.data()); }
    const std::uint8_t* bytes() const
    {
        return reinterpret_cast<const std::uint8_t*>(data_.data());
    }
    std::size_t byteCount() const { return data_.size() * 4; }

    // Reading outside the image gives White with ok = false; writing outside does nothing.
    // A monochrome pixel reads back as White or Black.
    Colour pixel(int x, int y, bool* ok = nullptr) const;
    void setPixel(int x, int y, Colour c);

private:
    int width_ = 0;
    int height_ = 0;
    Format format_ = Format::Colour32;
    std::size_t stride_ = 0;
    std::vector<std::uint32_t, UninitialisedAllocator<std::uint32_t>> data_;
};

// The bit a solid colour paints into a monochrome image: the nearer of black
// and white, white when red + green + blue >= 383 (half of 3 x 255, rounded up).
bool monoBitOf(Colour c);

} // namespace gfx
