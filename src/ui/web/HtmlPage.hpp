#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Geometry.hpp"
#include "platform/toolkit/drawing/Pictures.hpp"

namespace ozm {

/// One HTML document, laid out for a view. It fetches nothing and runs no script.
/// Positions are page pixels from the top left corner.
class HtmlPage {
public:
    /// The text of each linked style sheet, by its full address.
    using StyleSheets = std::map<std::string, std::string>;

    /// Whether the markup is shallow and small enough to be laid out without stalling the game.
    static bool isManageable(const std::string& html);
    /// The full addresses of the style sheets that a manageable page links to, in their order.
    static std::vector<std::string> styleSheetAddresses(const std::string& html, const std::string& address);

    /// A linked sheet that is not among `styleSheets` is left out.
    HtmlPage(const std::string& html, std::string address, Vec2 viewSize, StyleSheets styleSheets = {});
    ~HtmlPage();

    /// At least the size of the view.
    Vec2 size() const;
    /// The full addresses of the pictures on the page.
    std::vector<std::string> pictureAddresses() const;
    /// Puts a fetched picture in its places and lays the page out again.
    void setPicture(const std::string& address, PicturePtr picture);

    /// The full address that a tap at this point leads to.
    std::optional<std::string> linkAt(Vec2 point);
    Bitmap draw(const Rect& area, int width, int height) const;

private:
    struct Document;
    std::unique_ptr<Document> m_document;
};

}  // namespace ozm
