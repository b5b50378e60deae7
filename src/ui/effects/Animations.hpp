#pragma once

#include "platform/toolkit/Widget.hpp"

namespace ozm {

/// Fades its widget in over 0.2 s whenever it is shown.
class OzmWidget : public Component {
public:
    void onEnable() override;
    void fixedUpdate() override;
};

/// An entrance that plays whenever its object is shown. The messages "open" and "close" play and undo it.
/// Layout attributes: `duration`, `startDelay`, and `constrolActive`, with which closing also hides the
/// object.
class OzmEntrance : public Component {
public:
    explicit OzmEntrance(Attributes& attributes);

    virtual void open() = 0;
    void close();

    void onEnable() override { open(); }
    void onDisable() override { close(); }

protected:
    /// Returns to the look that the entrance starts from.
    virtual void rewind() = 0;

    TweenTiming m_timing{.duration = 0.2f, .delay = 0.2f};

private:
    bool constrolActive = false;
};

/// Fades in.
class OzmAlphaAnimation : public OzmEntrance {
public:
    explicit OzmAlphaAnimation(Attributes& attributes);

    void open() override;

private:
    void rewind() override;
};

/// Pops up from nothing to the scale `scaleTo`.
class OzmScaleAnimation : public OzmEntrance {
public:
    explicit OzmScaleAnimation(Attributes& attributes);

    void open() override;

private:
    void rewind() override;

    float scaleTo = 1;
};

/// A tap on it closes the nearest scale animation at or above it.
class OzmScaleAnimaiton_Close : public Component {
public:
    void onClick() override;
};

}  // namespace ozm
