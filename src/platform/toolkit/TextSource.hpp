#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ozm {

/// The scene service that turns the text keys of layouts ("label/coupon") into the current language.
class TextSource {
public:
    virtual ~TextSource() = default;

    virtual std::optional<std::string> find(std::string_view key) const = 0;
};

}  // namespace ozm
