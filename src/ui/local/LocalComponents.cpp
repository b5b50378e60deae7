/*
 * Adapts labels, sprites and visibility to the current language. The constructors read the
 * layout's attributes once, and UpdateLocal applies the entry that fits the language at the time
 * of the call. Lists by language share one reader and one lookup, which together guarantee an
 * English entry to fall back on.
 */
#include "ui/local/LocalComponents.hpp"

#include "foundation/OzmDataManager.hpp"
#include "foundation/OzmGlobal.hpp"
#include "platform/toolkit/layout/Attributes.hpp"
#include "platform/toolkit/widgets/Label.hpp"
#include "platform/toolkit/widgets/Sprite.hpp"

namespace ozm {
namespace {

constexpr std::size_t kEnglish = toInt(eDataString::ENG);

std::vector<std::string> readByLanguage(Attributes& attributes, const std::string& name) {
    auto entries = attributes.get<std::vector<std::string>>(name);
    // The size must exceed the English index, because ofCurrentLanguage uses that entry without a
    // check of its own.
    if (entries.size() <= kEnglish) attributes.fail(name + " needs an entry for English");
    return entries;
}

const std::string& ofCurrentLanguage(const std::vector<std::string>& entries) {
    const std::size_t language = toInt(OzmDataManager::GetCurrentLang());
    return entries[language < entries.size() ? language : kEnglish];
}

HanForms hanFormsOf(eDataString language) {
    if (language == eDataString::CHN) return HanForms::Chinese;
    // Languages other than Chinese and Korean, English among them, get the Japanese forms.
    return language == eDataString::KOR ? HanForms::Korean : HanForms::Japanese;
}

}  // namespace

void OzmLocalLabel::UpdateLocal() {
    // The forms are set before the labels refresh, so that the new texts are drawn with them. The
    // refresh includes labels on hidden objects.
    scene().service<TextEngine>().setHanForms(hanFormsOf(OzmDataManager::GetCurrentLang()));
    for (Label* label : object().getAll<Label>(SceneObject::Among::All)) label->refreshText();
}

OzmLocalEnable::OzmLocalEnable(Attributes& attributes) : enable(readByLanguage(attributes, "enable")) {}

void OzmLocalEnable::UpdateLocal() {
    // The entry must be exactly "true"; other text hides the object.
    setActive(ofCurrentLanguage(enable) == "true");
}

OzmLocalFunction::OzmLocalFunction(Attributes& attributes) {
    attributes.read("languageChange", m_change);
}

OzmLocalNumber::OzmLocalNumber(Attributes& attributes) {
    attributes.read("literal", number);
}

void OzmLocalNumber::UpdateLocal() {
    require<Label>(object()).setText(OzmGlobal::MakeNumFormat(number));
}

OzmLocalSprite::OzmLocalSprite(Attributes& attributes) : m_szName(readByLanguage(attributes, "sprites")) {}

void OzmLocalSprite::UpdateLocal() {
    const std::string& name = ofCurrentLanguage(m_szName);
    setActive(name != "-");
    // A "-" names no picture, so the sprite keeps the one it had while it is hidden.
    if (name != "-") require<Sprite>(object()).setSprite(name);
}

}  // namespace ozm
