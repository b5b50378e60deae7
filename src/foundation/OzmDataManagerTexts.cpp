// The texts of OzmDataManager, and the language that they are in.

#include "foundation/OzmDataManager.hpp"
#include "foundation/OzmLocal.hpp"
#include "foundation/ServerErrors.hpp"
#include "platform/base/Format.hpp"
#include "platform/base/Utils.hpp"

namespace ozm {
namespace {

// Category and key are joined without a separator: "clientMsg" and 37 are looked up as
// "clientMsg37". The slash appears only in the log.
std::string joined(std::string_view category, std::string_view key) {
    return std::string(category).append(key);
}

std::string reportMissing(std::string_view category, std::string_view key, std::string_view substitute) {
    Utils::LogError("Texts", formatText("There is no text {0}/{1}", category, key));
    return std::string(substitute);
}

}  // namespace

std::string OzmDataManager::GetString(eDataString language, std::string_view category, std::string_view key) {
    // Before the manager has read its files this returns empty text and logs nothing, so an early
    // caller must ask again later, as a component does in UpdateLocal.
    if (!inst().binitial) return {};
    const auto text = inst().strings.findText(joined(category, key), language, GetCurrentLang());
    return text ? std::string(*text) : reportMissing(category, key, StringTables::kMissingText);
}

std::string OzmDataManager::GetString(std::string_view category, std::string_view key) {
    return GetString(GetCurrentLang(), category, key);
}

std::string OzmDataManager::GetString(std::string_view category, int key) {
    return GetString(category, std::to_string(key));
}

// Unlike GetString, this logs nothing when the text is absent and does not wait for the manager to
// be ready.
bool OzmDataManager::HasString(std::string_view category, std::string_view key) {
    return inst().strings.findText(joined(category, key), GetCurrentLang(), GetCurrentLang()).has_value();
}

bool OzmDataManager::HasString(std::string_view category, int key) {
    return HasString(category, std::to_string(key));
}

std::string OzmDataManager::GetStringName(std::string_view category, std::string_view key) {
    if (!inst().binitial) return {};
    const auto name = inst().strings.findName(joined(category, key), GetCurrentLang());
    return name ? std::string(*name) : reportMissing(category, key, StringTables::kMissingName);
}

std::string OzmDataManager::GetStringName(std::string_view category, int key) {
    return GetStringName(category, std::to_string(key));
}

std::string OzmDataManager::GetClientMessage(std::string_view key) {
    return GetString("clientMsg", key);
}

std::string OzmDataManager::GetClientMessage(int key) {
    return GetClientMessage(std::to_string(key));
}

std::string OzmDataManager::GetPopupMessage(std::string_view key) {
    return GetString("popupMsg", key);
}

std::string OzmDataManager::GetPopupMessage(int key) {
    return GetPopupMessage(std::to_string(key));
}

std::string OzmDataManager::GetMailString(std::string_view category, std::string_view key) {
    const std::string text = GetString(category, key);
    // A text "#1203" returns the item text with the key 1203. The reference is followed once; a
    // '#' at the start of that item text is shown as it is.
    return text.starts_with('#') ? GetString("item", text.substr(1)) : text;
}

std::string OzmDataManager::GetServerErrorMessage(eOzmServerErrorMessage error) {
    const std::optional<int> number = serverMessageOf(error);
    if (!number) return {};
    // Asking first keeps a number without its own text from being logged as an error. Text 0 then
    // serves as the pattern, with the number put into it.
    if (HasString("serverMsg", *number)) return GetString("serverMsg", *number);
    return formatText(GetString("serverMsg", 0), *number);
}

eDataString OzmDataManager::GetCurrentLang() {
    return inst().options.m_eCurrentLang;
}

void OzmDataManager::SetCurrentLang(eDataString language) {
    // The language is stored before the redraw, because the components read it back through
    // GetString. Setting the same language again still redraws them all.
    inst().options.m_eCurrentLang = language;
    // A copy, because a redraw may make and destroy components.
    for (const Handle<OzmLocal>& component : std::vector(inst().m_mapLocalLabel)) {
        // A component destroyed by an earlier redraw in this loop leaves an empty handle in the
        // copy.
        if (component) component->UpdateLocal();
    }
}

void OzmDataManager::AddLocalLabel(OzmLocal& component) {
    std::vector<Handle<OzmLocal>>& registered = inst().m_mapLocalLabel;
    // List rows come and go all evening, so the gone ones make room before the registry grows.
    if (registered.size() == registered.capacity()) {
        // There is no call to unregister, so this is where dead handles leave the list. Doing it
        // only when the vector is full keeps most registrations from scanning it. If nothing can
        // be dropped, the vector grows as usual.
        std::erase_if(registered, [](const Handle<OzmLocal>& handle) { return !handle; });
    }
    registered.emplace_back(component);
}

}  // namespace ozm
