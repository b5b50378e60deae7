/*
 * Finds portraits through a map of positions in a list ordered by last use. The list and the map
 * must change together, or a key would lead to a dropped entry.
 */
#include "squad/card/PortraitCache.hpp"

namespace ozm {

PortraitCache& PortraitCache::of(Scene& scene) {
    if (PortraitCache* cache = scene.findService<PortraitCache>()) return *cache;
    return scene.provide(std::make_shared<PortraitCache>());
}

std::shared_ptr<const PreparedPicture> PortraitCache::find(Key key,
                                                           const std::function<PicturePtr()>& compose) {
    if (const auto known = m_byKey.find(key); known != m_byKey.end()) {
        // Splicing moves the entry without invalidating its iterator, so the map needs no update.
        m_recent.splice(m_recent.begin(), m_recent, known->second);
        return known->second->second;
    }
    PicturePtr picture = compose();
    // A failure is not kept, so the next request composes again.
    if (!picture) return nullptr;

    m_recent.emplace_front(key, std::make_shared<const PreparedPicture>(std::move(picture)));
    m_byKey[key] = m_recent.begin();
    if (m_recent.size() > kKept) {
        // The key is read from the list's last entry, so the map goes first.
        m_byKey.erase(m_recent.back().first);
        m_recent.pop_back();
    }
    return m_recent.front().second;
}

}  // namespace ozm
