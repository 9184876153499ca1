#include "clipboard/clipboard.h"

#include <algorithm>
#include <cstdint>

namespace {

bool Scalable(int mode)
{
    return mode == MM_ISOTROPIC || mode == MM_ANISOTROPIC;
}

// The extents are 16-bit and the screen small, but the products are kept in
// 64 bits so that no screen can overflow them.
int Scaled(std::int64_t a, std::int64_t b, std::int64_t c, std::int64_t d)
{
    return c > 0 && d > 0 ? static_cast<int>(a * b / c / d) : 0;
}

} // namespace

SIZE MetafilePictureSize(const METAFILEPICT& picture, const ScreenMetrics& screen, SIZE canvas)
{
    if (!Scalable(picture.mm)) return {picture.xExt, picture.yExt};
    if (picture.xExt == 0) return canvas;
    if (picture.xExt > 0)
        return {Scaled(picture.xExt, screen.horzRes, screen.horzSize, 100),
            Scaled(picture.yExt, screen.vertRes, screen.vertSize, 100)};

    // A suggested size: the largest whole multiple of it that fits the canvas both ways.
    const std::int64_t wide = -static_cast<std::int64_t>(picture.xExt);
    const std::int64_t high = picture.yExt < 0 ? -static_cast<std::int64_t>(picture.yExt) : 1;
    if (screen.horzRes <= 0 || screen.vertRes <= 0) return {0, 0};
    const std::int64_t across
        = std::int64_t {screen.horzSize} * canvas.cx * 100 / screen.horzRes / wide;
    const std::int64_t down
        = std::int64_t {screen.vertSize} * canvas.cy * 100 / screen.vertRes / high;
    const std::int64_t scale = std::max<std::int64_t>(1, std::min(across, down));
    return {Scaled(screen.horzRes * wide, scale, screen.horzSize, 100),
        Scaled(screen.vertRes * high, scale, screen.vertSize, 100)};
}
