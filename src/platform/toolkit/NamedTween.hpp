#pragma once

#include <optional>
#include <string>

#include "platform/scene/Component.hpp"
#include "platform/scene/Tweens.hpp"

namespace ozm {

class Attributes;

/// A <tween> of a layout. One without a name plays whenever its object is shown.
class NamedTween : public Component {
public:
    explicit NamedTween(Attributes& attributes);

    const std::string& name() const { return m_name; }
    void play();
    void stop();

    void onEnable() override;

private:
    enum class Property { Alpha, Position, Scale, Rotation };

    std::string_view channel() const;
    Vec2 value() const;
    void setValue(Vec2 value);

    std::string m_name;
    Property m_property = Property::Alpha;
    /// Without it, the tween starts from the present value.
    std::optional<Vec2> m_from;
    Vec2 m_to{0};
    TweenTiming m_timing;
    bool m_automatic = false;
};

/// Plays or stops all the object's tweens of that name.
void playTween(SceneObject& object, std::string_view name);
void stopTween(SceneObject& object, std::string_view name);

}  // namespace ozm
