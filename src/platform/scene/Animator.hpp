#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Component.hpp"

namespace ozm {

/// The named parameters through which game code drives an animation. Whatever poses the model reads them.
/// A name that was not declared throws.
class Animator : public Component {
public:
    explicit Animator(std::initializer_list<std::string_view> parameters);

    /// The playback rate.
    float speed = 1;

    void setFloat(std::string_view name, float value) { m_values[indexOf(name)] = value; }
    float getFloat(std::string_view name) const { return m_values[indexOf(name)]; }
    void setInteger(std::string_view name, int value) { setFloat(name, static_cast<float>(value)); }
    int getInteger(std::string_view name) const { return static_cast<int>(getFloat(name)); }
    void setBool(std::string_view name, bool value) { setFloat(name, value ? 1 : 0); }
    bool getBool(std::string_view name) const { return getFloat(name) != 0; }

    /// A trigger stays set until it is taken or reset.
    void setTrigger(std::string_view name) { setBool(name, true); }
    void resetTrigger(std::string_view name) { setBool(name, false); }
    bool takeTrigger(std::string_view name);

private:
    std::size_t indexOf(std::string_view name) const;

    std::vector<std::string> m_names;
    std::vector<float> m_values;
};

}  // namespace ozm
