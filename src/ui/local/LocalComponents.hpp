#pragma once

#include <string>
#include <vector>

#include "foundation/OzmLocal.hpp"
#include "platform/toolkit/Widget.hpp"

namespace ozm {

// A layout's lists by language are in the order of `eDataString`. One that is too short falls back on
// English.

/// Gives the labels and drop-downs at or below its object the language's texts and font. The scene's root
/// has one.
class OzmLocalLabel : public OzmLocal {
public:
    void UpdateLocal() override;
};

/// Shows its object only in some languages: `enable="false true"`.
class OzmLocalEnable : public OzmLocal {
public:
    explicit OzmLocalEnable(Attributes& attributes);
    void UpdateLocal() override;

private:
    std::vector<std::string> enable;
};

/// Sends the message `languageChange`, for texts that code puts together.
class OzmLocalFunction : public OzmLocal {
public:
    explicit OzmLocalFunction(Attributes& attributes);
    void UpdateLocal() override { m_change.fire(object(), {}); }

private:
    Action m_change{"OnSelectionChange"};
};

/// Groups the digits of the number that its label has as a `literal`.
class OzmLocalNumber : public OzmLocal {
public:
    explicit OzmLocalNumber(Attributes& attributes);
    void UpdateLocal() override;

private:
    int number = 0;
};

/// Gives its sprite a picture for each language: `sprites="flag/kr flag/gb"`. A "-" hides the sprite.
class OzmLocalSprite : public OzmLocal {
public:
    explicit OzmLocalSprite(Attributes& attributes);
    void UpdateLocal() override;

private:
    std::vector<std::string> m_szName;
};

}  // namespace ozm
