/*
 * Keeps at most one bitmap made ahead, which rasterise gives away when the size matches.
 */
#include "platform/render/PreparedPicture.hpp"

namespace ozm {

Bitmap PreparedPicture::rasterise(int width, int height) const {
    m_drawnSize = PixelSize{width, height};
    if (m_prepared && m_prepared->width == width && m_prepared->height == height) {
        Bitmap bitmap = std::move(*m_prepared);
        // Moving the bitmap out leaves the optional filled, so it must be emptied by hand.
        m_prepared.reset();
        return bitmap;
    }
    return m_picture->rasterise(width, height);
}

void PreparedPicture::prepare(PixelSize size) const {
    // A size just drawn is skipped, as whoever drew it holds that bitmap.
    if (!m_prepared && m_drawnSize != size) m_prepared = m_picture->rasterise(size.width, size.height);
}

const PreparedPicture* preparedIn(const PicturePtr& picture) {
    return dynamic_cast<const PreparedPicture*>(picture.get());
}

}  // namespace ozm
