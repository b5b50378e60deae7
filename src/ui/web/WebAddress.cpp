#include "ui/web/WebAddress.hpp"

#include <litehtml/url.h>

#include "platform/base/Strings.hpp"

namespace ozm {

bool isWebAddress(std::string_view address) {
    return address.starts_with("http://") || address.starts_with("https://");
}

std::string resolveAddress(const std::string& base, const std::string& link) {
    const litehtml::url target(replaceAll(trim(link), " ", "%20"));
    if (target.has_scheme()) return target.string();

    // A relative path needs a path to replace, even when the base names only a host.
    const litehtml::url page(base);
    const litehtml::url start =
        page.has_path() ? page : litehtml::url(page.scheme(), page.authority(), "/", "", "");
    return litehtml::resolve(start, target).string();
}

}  // namespace ozm
