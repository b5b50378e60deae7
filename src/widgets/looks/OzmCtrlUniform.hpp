#pragma once

#include <array>

#include "foundation/rules/Looks.hpp"
#include "platform/toolkit/widgets/Sprite.hpp"

namespace ozm {

/// A <uniform>: the picture of one uniform set.
class OzmCtrlUniform : public Component {
public:
    /// Takes the id of a set (see OzmUniformManager::GetUniformSet). An unknown one changes nothing.
    void SetUniform(int iUniformSet);

private:
    void setPart(eUniformPart ePart, int partId);

    /// Each has a child "sprTrim" for its pattern.
    std::array<Handle<Sprite>, 4> m_sprPart{part("sprUpper"), part("sprLower"), part("sprShoes"),
                                            part("sprGloves")};
};

}  // namespace ozm
