#pragma once

#include <compare>
#include <functional>
#include <list>
#include <map>
#include <memory>

#include "platform/render/PreparedPicture.hpp"
#include "platform/scene/Scene.hpp"

namespace ozm {

/// The scene service that keeps the portraits used last, so that a row built again, or a screen opened again,
/// shows its portrait without composing and rasterising it anew. It keeps a bounded number.
class PortraitCache {
public:
    /// Enough for the rows of a full club and the cards on its pitch.
    static constexpr std::size_t kKept = 400;

    /// The scene's, made on first use.
    static PortraitCache& of(Scene& scene);

    /// A player's portrait in one place, as in Portrait::setPlace.
    struct Key {
        int baseId = 0;
        int place = 0;

        auto operator<=>(const Key&) const = default;
    };

    /// The portrait kept, or else the one that `compose` makes, which is then kept.
    std::shared_ptr<const PreparedPicture> find(Key key, const std::function<PicturePtr()>& compose);

private:
    using Recent = std::list<std::pair<Key, std::shared_ptr<const PreparedPicture>>>;

    /// The one used last first.
    Recent m_recent;
    std::map<Key, Recent::iterator> m_byKey;
};

}  // namespace ozm
