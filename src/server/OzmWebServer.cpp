/*
 * Sends the client's requests and hands the server's replies on. MakeMessage wraps a logged-in
 * request with the login key and enciphered parameters, and sendPlain adds the common fields and
 * queues it. Each frame, update polls the queue for a reply, lets receive settle the pending
 * request and dispatch the content, and then posts the next one. Notices may arrive in place of an
 * answer, so they leave the pending request where it is.
 */
#include "server/OzmWebServer.hpp"

#include <fmt/format.h>

#include "foundation/OzmDataManager.hpp"
#include "foundation/tables/BuildSettings.hpp"
#include "platform/base/Strings.hpp"
#include "platform/base/Utils.hpp"
#include "protocol/Cipher.hpp"
#include "server/OzmClubManager.hpp"
#include "server/OzmCtrlLoading.hpp"
#include "server/ServerAddress.hpp"
#include "server/replies/Notices.hpp"
#include "server/replies/ReplyRows.hpp"
#include "ui/OzmCtrlManager.hpp"

namespace ozm {
namespace {

constexpr std::string_view kLogTag = "OzmWebServer";

void logServerFailure(const Reply& reply) {
    Utils::Log(kLogTag, reply.code() == kDatabaseFailure
                            ? "Server DB Error."
                            : fmt::format("Error -> Message:{} Result:{}", messageName(reply.message()),
                                          reply.code()));
}

}  // namespace

OzmWebServer::OzmWebServer()
    : m_replies(std::make_unique<ReplyRows>()), m_szGlobalURL(BuildSettings::shared().globalURL) {}

OzmWebServer::~OzmWebServer() = default;

void OzmWebServer::awake() {
    SelectServer(eServer::Global);
}

void OzmWebServer::onEnable() {
    m_matchStartTime = scene().time();
}

void OzmWebServer::SelectServer(eServer server) {
    const BuildSettings& settings = BuildSettings::shared();
    OzmDataManager& data = OzmDataManager::inst();
    data.Build_IsLiveServer = server == eServer::Global || server == eServer::Kakao;
    if (data.Build_IsLiveServer) {
        m_szLoginUrl = server == eServer::Kakao ? settings.kakaoURL : m_szGlobalURL;
    } else {
        const bool internal = data.QA_URL == OzmDataManager::eQAServerURL::Internal;
        m_szLoginUrl = internal ? settings.qaInternalURL : settings.qaExternalURL;
    }
}

void OzmWebServer::useServer(std::string_view address) {
    // An address that serverBaseUrl cannot turn into a base is used as it stands. SelectServer
    // must follow, because requests are built from m_szLoginUrl and not from this member.
    m_szGlobalURL = serverBaseUrl(address).value_or(std::string(address));
    SelectServer(eServer::Global);
}

int OzmWebServer::GetVersionCode() {
    // Version "1.2.3" is sent as 123, and one that is not a number without its dots as 0.
    return parseInt(replaceAll(BuildSettings::shared().version, ".", "")).value_or(0);
}

std::string OzmWebServer::GetBundleVersion() {
    return "G" + BuildSettings::shared().version;
}

void OzmWebServer::forgetClub() {
    m_szLoginKey.clear();
    m_mapTutorial.clear();
    m_queue.dropWaiting();
}

void OzmWebServer::MakeMessage(eOzmMessage message, const Fields& parameters) {
    const OzmClubManager& club = OzmClubManager::inst();
    const std::optional<CipherKey> key = cipherKey(m_szLoginKey, club.GetDailyCount());
    // Without a key the request is dropped with a warning and not kept for later, so callers have
    // to log in first.
    if (!key) {
        Utils::LogWarning(kLogTag, messageName(message) + " is not sent: no club is logged in");
        return;
    }

    Fields fields{{"LoginKey", m_szLoginKey}, {"ClubID", club.GetMyClubID()}};
    // Only the parameters are enciphered, as one JSON text. A request without any has no Data
    // field at all.
    if (!parameters.empty()) {
        fields.emplace_back("Data", encipher(*key, BuildSettings::shared().cipherIV, toJson(parameters)));
    }
    sendPlain(message, fields);
}

void OzmWebServer::sendPlain(eOzmMessage message, const Fields& fields) {
    const Fields base{{"OS", GetOS()}, {"Version", GetVersionCode()}, {"Message", message}};
    HttpForm form;
    for (const Field& field : base) form.emplace_back(field.key, field.text());
    for (const Field& field : fields) form.emplace_back(field.key, field.text());
    // The script name is appended directly, so the base address must already end in its separator.
    // The full address is fixed here: a later SelectServer does not redirect requests already
    // queued.
    m_queue.AddRequest({message, m_szLoginUrl + scriptName(message), std::move(form)});
}

void OzmWebServer::update() {
    // Receiving comes first because it can free the queue, which lets the next request go out in
    // the same frame.
    if (const std::optional<std::string> body = m_queue.poll(scene().deltaTime())) receive(*body);
    m_queue.postNext();
}

void OzmWebServer::receive(const std::string& body) {
    // Read before the request can be removed, since the comparison and the log lines below need
    // its id.
    const eOzmMessage pending = m_queue.pending().value();
    const std::optional<Reply> reply = Reply::parse(body);
    if (!reply) {
        // Never the body itself: it may hold the login key.
        Utils::LogError(kLogTag,
                        fmt::format("unreadable reply to {}, {} bytes", messageName(pending), body.size()));
        releaseUnanswered();
        OzmCtrlManager::ResetChatTimer();
        return;
    }

    if (reply->message() == pending) {
        // Removed before dispatching, so that a receiver that throws cannot leave an answered
        // request blocking the queue.
        m_queue.RemoveRequest();
    } else if (!isNotice(reply->message())) {
        releaseUnanswered();
    }
    try {
        dispatch(*reply);
    } catch (const std::out_of_range& fault) {
        // A BadReply, or a receiver that asked a list for a row that the server did not send.
        Utils::LogError(kLogTag,
                        fmt::format("bad reply {}: {}", messageName(reply->message()), fault.what()));
    }
}

/// The overlay has most requests sent again. The others would block the queue for ever.
void OzmWebServer::releaseUnanswered() {
    const eOzmMessage pending = m_queue.pending().value();
    if (!OzmCtrlLoading::CheckMessage(pending) || !OzmCtrlLoading::CheckRequestMessage(pending))
        m_queue.RemoveRequest();
}

void OzmWebServer::dispatch(const Reply& reply) {
    reply.checkEnvelope();
    if (reply.code() < 0) logServerFailure(reply);
    // A notice with a negative code is not shown but goes to the reply handlers, as failed answers
    // do after being logged.
    if (reply.code() >= 0 && isNotice(reply.message())) {
        showNotice(reply.message());
    } else {
        m_replies->dispatch(reply);
    }
}

}  // namespace ozm
