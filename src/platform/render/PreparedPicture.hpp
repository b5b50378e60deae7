#pragma once

#include <optional>

#include "platform/render/Frame.hpp"

namespace ozm {

/// A picture that can be rasterised ahead of need, on a frame with time to spare. It remembers the size that
/// it was last drawn at, which tells the size that pictures drawn in the same place need.
class PreparedPicture : public Picture {
public:
    explicit PreparedPicture(PicturePtr picture) : m_picture(std::move(picture)) {}

    Vec2 naturalSize() const override { return m_picture->naturalSize(); }
    /// Hands over the bitmap made ahead if it has that size.
    Bitmap rasterise(int width, int height) const override;

    /// Rasterises it now, unless that was done already, for the next `rasterise` at that size.
    void prepare(PixelSize size) const;
    const std::optional<PixelSize>& drawnSize() const { return m_drawnSize; }

private:
    PicturePtr m_picture;
    // The bitmap is kept only until it is drawn: whoever draws it keeps it from then on.
    mutable std::optional<Bitmap> m_prepared;
    mutable std::optional<PixelSize> m_drawnSize;
};

const PreparedPicture* preparedIn(const PicturePtr& picture);

}  // namespace ozm
