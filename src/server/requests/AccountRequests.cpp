/*
 * Builds the requests for opening an account, signing in, creating a club and asking about the
 * club's state. A method turns its arguments into an ordered Fields list and hands it, with an
 * eOzmMessage value, to sendPlain or MakeMessage; where there are no parameters, the message goes
 * alone. RequestNewAccount, RequestFCMRegister and the sign-ins without a password read m_device,
 * so it must be filled before they are called. The same holds for m_szAccount before
 * RequestCreateClub, RequestDuplicateClubName and RequestFCMRegister.
 */
#include "foundation/OzmDataManager.hpp"
#include "server/OzmWebServer.hpp"

namespace ozm {
namespace {

// Appends to the caller's list, so the device keys follow whatever is already there.
// RequestNewAccount and signInFields share it, so a key changed here changes in all their
// requests.
void appendDevice(Fields& fields, const DeviceInfo& device) {
    fields.emplace_back("DeviceID", device.deviceID);
    fields.emplace_back("PhoneNumber", device.phoneNumber);
    fields.emplace_back("NetworkCountry", device.networkCountry);
    // The zero is text, so toJson would write it in quotes, unlike an int.
    fields.emplace_back("GCM", "0");
}

/// What every sign-in without a password sends after the names of its accounts.
Fields signInFields(Fields fields, std::string_view userName, const DeviceInfo& device) {
    fields.emplace_back("Special", userName);
    appendDevice(fields, device);
    fields.emplace_back("GCMID", device.pushToken);
    fields.emplace_back("GCMRegister", OzmDataManager::inst().options.m_iFCMRegister);
    return fields;
}

}  // namespace

using enum eOzmMessage;

void OzmWebServer::RequestNewAccount(std::string_view account, std::string_view password) {
    Fields fields{{"Account", account}, {"Password", password}};
    appendDevice(fields, m_device);
    sendPlain(NewAccount, fields);
}

void OzmWebServer::RequestLogin(std::string_view account, std::string_view password) {
    sendPlain(Login, {{"Account", account}, {"Password", password}, {"GCM", "0"}});
}

// Passes a fixed text for Special, where the other sign-ins without a password pass
// m_device.userName.
void OzmWebServer::RequestGuestLogin(std::string_view account) {
    sendPlain(GuestLogin, signInFields({{"Account", account}}, "", m_device));
}

void OzmWebServer::RequestGoogleLogin(std::string_view account) {
    sendPlain(GoogleLogin, signInFields({{"Account", account}}, m_device.userName, m_device));
}

void OzmWebServer::RequestAppleLogin(std::string_view account) {
    sendPlain(AppleLogin, signInFields({{"Account", account}}, m_device.userName, m_device));
}

void OzmWebServer::RequestKakaoLogin(std::string_view account) {
    sendPlain(KakaoLogin, signInFields({{"Account", account}}, m_device.userName, m_device));
}

// Both accounts are string views, so swapped arguments would still compile: the account to change
// to comes first, the guest account second.
void OzmWebServer::RequestGuestChangeGoogleLogin(std::string_view googleAccount,
                                                 std::string_view guestAccount) {
    // signInFields takes its list by value, so it extends a copy of this one and the two account
    // keys stay in front.
    const Fields accounts{{"GoogleAccount", googleAccount}, {"GuestAccount", guestAccount}};
    sendPlain(GuestChangeGoogleLogin, signInFields(accounts, m_device.userName, m_device));
}

void OzmWebServer::RequestGuestChangeAppleLogin(std::string_view appleAccount,
                                                std::string_view guestAccount) {
    const Fields accounts{{"AppleAccount", appleAccount}, {"GuestAccount", guestAccount}};
    sendPlain(GuestChangeAppleLogin, signInFields(accounts, m_device.userName, m_device));
}

void OzmWebServer::RequestGuestChangeKakaoLogin(std::string_view kakaoAccount,
                                                std::string_view guestAccount) {
    const Fields accounts{{"KakaoAccount", kakaoAccount}, {"GuestAccount", guestAccount}};
    sendPlain(GuestChangeKakaoLogin, signInFields(accounts, m_device.userName, m_device));
}

void OzmWebServer::RequestCreateClub(std::string_view clubName, int deckSet) {
    sendPlain(CreateClub, {{"Account", m_szAccount}, {"ClubName", clubName}, {"DeckSet", deckSet}});
}

void OzmWebServer::RequestDuplicateClubName(std::string_view clubName) {
    sendPlain(DuplicateClubName, {{"Account", m_szAccount}, {"ClubName", clubName}});
}

void OzmWebServer::RequestMyClubTotalData(int clubID) {
    sendPlain(MyClubTotalData, {{"ClubID", clubID}});
}

// The push token travels as FCMID and the flag as FCMRegister, while signInFields sends them as
// GCMID and GCMRegister.
void OzmWebServer::RequestFCMRegister(int pushFlag) {
    sendPlain(
        GCMRegister,
        {{"Account", m_szAccount}, {"GCM", "0"}, {"FCMID", m_device.pushToken}, {"FCMRegister", pushFlag}});
}

void OzmWebServer::RequestMyClubData() {
    MakeMessage(MyClubData);
}

void OzmWebServer::RequestMyClubInfo() {
    MakeMessage(MyClubInfo);
}

void OzmWebServer::RequestMyClubState() {
    MakeMessage(MyClubState);
}

void OzmWebServer::RequestMyPlayerList() {
    MakeMessage(MyPlayerList);
}

void OzmWebServer::RequestPriceInfo() {
    MakeMessage(PriceInfo);
}

void OzmWebServer::RequestMyClubAlarm() {
    MakeMessage(MyClubAlarm);
}

// The alarm goes out as its enumeration number, so renumbering eOzmMSGMyClubAlarm changes what is
// sent. RequestQueue::isRepeat also compares the data of this message, so two different alarms may
// wait together, but not the same one twice.
void OzmWebServer::RequestUpdateMyClubAlarm(eOzmMSGMyClubAlarm alarm) {
    MakeMessage(UpdateMyClubAlarm, {{"UpdateAlarmType", alarm}});
}

void OzmWebServer::RequestHomeInfo() {
    MakeMessage(HomeInfo);
}

void OzmWebServer::RequestNewSeasonAlarm() {
    MakeMessage(NewSeasonAlarm);
}

void OzmWebServer::RequestNewTQSeasonAlarm() {
    MakeMessage(NewTQSeasonAlarm);
}

void OzmWebServer::RequestNewInfinitySeasonAlarm() {
    MakeMessage(NewInfinitySeasonAlarm);
}

void OzmWebServer::RequestReviewAlarm() {
    MakeMessage(ReviewAlarm);
}

// The club asked about travels as TargetClubID, not as the ClubID of RequestMyClubTotalData.
void OzmWebServer::RequestLastSeasonRankInfo(int clubID) {
    MakeMessage(LastSeasonRankInfo, {{"TargetClubID", clubID}});
}

void OzmWebServer::RequestDeleteAccount() {
    MakeMessage(DeleteAccount);
}

}  // namespace ozm
