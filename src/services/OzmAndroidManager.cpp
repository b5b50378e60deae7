/*
 * Exchanges calls and answers with the application's activity. Awake asks for the UUID and the
 * phone's details, and the answers come back later as named messages to the handlers bound in the
 * constructor. The UUID stays in this object, while the device ID and network country go into the
 * web server's device record, from which the getters read.
 */
#include "services/OzmAndroidManager.hpp"

#include <algorithm>
#include <cctype>

#include "platform/base/Format.hpp"
#include "platform/base/Strings.hpp"
#include "platform/base/Utils.hpp"
#include "server/OzmWebServer.hpp"
#include "services/PlatformAnswer.hpp"
#include "services/phone/Activity.hpp"

namespace ozm {
namespace {

constexpr std::size_t kUuidGroups = 5;

std::string lowerCase(std::string text) {
    // The cast to unsigned char is needed because std::tolower is undefined for negative values
    // other than EOF, which a plain char may hold.
    for (char& letter : text) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return text;
}

DeviceInfo& device() {
    return OzmWebServer::inst().m_device;
}

}  // namespace

OzmAndroidManager::OzmAndroidManager() {
    // The names must match the messages the activity sends. Binding them in the constructor has
    // them ready before awake asks.
    on("AndroidUUID", &OzmAndroidManager::AndroidUUID);
    on("AndroidPhoneInfo", &OzmAndroidManager::AndroidPhoneInfo);
}

void OzmAndroidManager::awake() {
    CallActivity("UUID");
    CallActivity("PhoneInfo");
}

void OzmAndroidManager::CallActivity(std::string_view method, const std::vector<std::string>& arguments) {
    scene().service<Activity>().call(method, arguments);
}

void OzmAndroidManager::AndroidUUID(const std::string& uuid) {
    // Logs the message's name without the UUID, which must stay out of the log.
    Utils::Log(object().name(), "AndroidUUID");
    m_szUUID = uuid;
}

std::string OzmAndroidManager::GetUUID() const {
    std::vector<std::string> groups = split(m_szUUID, '-');
    // Keeps at most five groups: "a-b-c-d-e-f" gives "abcde". The minimum stops resize from adding
    // empty groups when there are fewer.
    groups.resize(std::min(groups.size(), kUuidGroups));
    return join(groups, "");
}

void OzmAndroidManager::AndroidPhoneInfo(const std::string& json) {
    const std::optional<PlatformAnswer> info = parsePlatformAnswer(json);
    // Without a device ID the whole answer is dropped, even if it holds a country.
    if (!info || !info->contains("DeviceID")) return;
    device().deviceID = lowerCase(info->at("DeviceID"));
    // A missing country leaves the earlier value in place.
    if (info->contains("NetworkCountry")) device().networkCountry = lowerCase(info->at("NetworkCountry"));
    Utils::Log(object().name(),
               formatText("DeviceID: {0}, NetworkCountry: {1}", GetDeviceID(), GetNetworkCountry()));
}

const std::string& OzmAndroidManager::GetDeviceID() const {
    return device().deviceID;
}

const std::string& OzmAndroidManager::GetPhoneNumber() const {
    return device().phoneNumber;
}

const std::string& OzmAndroidManager::GetNetworkCountry() const {
    return device().networkCountry;
}

void OzmAndroidManager::OpenWebSite(const std::string& address) {
    CallActivity("OpenWepSite", {address});  // The activity spells it so.
}

void OzmAndroidManager::OpenGMail(const std::string& address, const std::string& title,
                                  const std::string& contents) {
    // The arguments have no names on the way to the activity, so their order carries their
    // meaning.
    CallActivity("OpenGMail", {address, title, contents});
}

void OzmAndroidManager::OpenActionView(const std::string& address, const std::string& package) {
    CallActivity("OpenActionView", {address, package});
}

void OzmAndroidManager::OpenActionEdit(const std::string& address, const std::string& package) {
    CallActivity("OpenActionEdit", {address, package});
}

}  // namespace ozm
