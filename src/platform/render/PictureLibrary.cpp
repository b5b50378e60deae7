/*
 * Finds pictures by name or makes them from SVG text, bitmaps and encoded files. The prefix of a
 * name chooses between the icon font, the system's flags and the art folder. Named pictures are
 * kept for good, while those from fromSvg are shared only as long as someone else holds them.
 */
#include "platform/render/PictureLibrary.hpp"

#include <algorithm>
#include <cctype>

#include "platform/base/Resources.hpp"
#include "platform/render/PictureFormats.hpp"
#include "platform/render/PreparedPicture.hpp"

namespace ozm {
namespace {

constexpr std::string_view kIconPrefix = "icon/";
constexpr std::string_view kFlagPrefix = "flag/";
constexpr const char* kFlagFolder = "/usr/share/iso-flags-svg/country-4x3/";
constexpr std::size_t kSweepInterval = 128;

PicturePtr svgFile(const std::filesystem::path& file) {
    const auto svg = readFile(file);
    return svg ? makeSvgPicture(*svg) : nullptr;
}

/// Some flags bear a coat of arms that takes long to rasterise even when small, so a list can prepare them.
PicturePtr flag(std::string code) {
    // The letter is taken as unsigned because std::tolower is undefined for negative values.
    std::ranges::transform(code, code.begin(), [](unsigned char letter) { return std::tolower(letter); });
    PicturePtr picture = svgFile(kFlagFolder + code + ".svg");
    return picture ? std::make_shared<PreparedPicture>(std::move(picture)) : nullptr;
}

PicturePtr find(std::string_view name) {
    // Names are built from what the server sends, so none may lead out of its folder.
    if (name.find("..") != std::string_view::npos) return nullptr;
    if (name.starts_with(kIconPrefix)) return makeIconPicture(name.substr(kIconPrefix.size()));
    if (name.starts_with(kFlagPrefix)) return flag(std::string(name.substr(kFlagPrefix.size())));
    return svgFile(Resources::path("art/" + std::string(name) + ".svg"));
}

}  // namespace

PicturePtr PictureLibrary::named(std::string_view name) {
    if (const auto known = m_named.find(name); known != m_named.end()) return known->second;
    // A null result is kept too, so a name that was not found is not looked up again.
    return m_named[std::string(name)] = find(name);
}

PicturePtr PictureLibrary::fromSvg(const std::string& svg) {
    // Clears out dead entries now and then instead of on each call. If 40 survive a sweep, the
    // next one waits until the map holds 40 + 128 = 168.
    if (m_composed.size() >= m_nextSweep) {
        std::erase_if(m_composed, [](const auto& entry) { return entry.second.expired(); });
        m_nextSweep = m_composed.size() + kSweepInterval;
    }
    std::weak_ptr<const Picture>& known = m_composed[svg];
    PicturePtr picture = known.lock();
    // A text that cannot be parsed leaves the entry empty, so it is tried again next time.
    if (!picture) known = picture = makeSvgPicture(svg);
    return picture;
}

PicturePtr PictureLibrary::fromSvgText(std::string svg) {
    return makeSvgTextPicture(std::move(svg));
}

PicturePtr PictureLibrary::fromBitmap(Bitmap bitmap) {
    return makeBitmapPicture(std::move(bitmap));
}

PicturePtr PictureLibrary::decode(std::string_view bytes, int maxSide) {
    // A failed decode gives an empty bitmap, which makeBitmapPicture turns into null.
    return makeBitmapPicture(decodeBitmap(bytes, maxSide));
}

}  // namespace ozm
