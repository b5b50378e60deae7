#include "localserver/core/Dispatcher.hpp"

#include <fmt/core.h>

#include <algorithm>

#include "localserver/core/Call.hpp"
#include "platform/base/Utils.hpp"

namespace ozm::local {
namespace {

constexpr std::string_view kTag = "LocalServer";
constexpr int kSuccess = 0;
constexpr int kServerFault = -1;
constexpr std::size_t kMaxFieldLength = 8192;

/// A game logs in with two or three of these; a household behind one address does so a few times a day.
constexpr int kLogInsAtOnce = 40;
constexpr Time kLogInRefillSeconds = 3;
/// A game that has lost its key fails once, and then logs in again.
constexpr int kFailedKeysAtOnce = 20;
constexpr Time kFailedKeyRefillSeconds = 6;

/// The messages that check a password or an account's name, or hand out a login key.
constexpr eOzmMessage kLogIns[] = {
    eOzmMessage::NewAccount,
    eOzmMessage::Login,
    eOzmMessage::GuestLogin,
    eOzmMessage::GoogleLogin,
    eOzmMessage::AppleLogin,
    eOzmMessage::KakaoLogin,
    eOzmMessage::GuestChangeGoogleLogin,
    eOzmMessage::GuestChangeAppleLogin,
    eOzmMessage::GuestChangeKakaoLogin,
    eOzmMessage::MyClubTotalData,
};

Answer notice(eOzmMessage notice) {
    return {Reply().text(notice, kBadRequest)};
}

}  // namespace

/// One request on its way to its answer.
struct Dispatcher::Exchange {
    const Request& request;
    eOzmMessage message;
    Fields form;
    const Features::Route* route = nullptr;
    Reply reply;

    std::string field(std::string_view key) const { return form.text(key, kMaxFieldLength); }
    Answer ending(int resultCode) const { return {reply.text(message, resultCode)}; }
    /// The cipher has a fixed vector, so equal requests have equal texts.
    std::string signature() const { return request.script + (form.has("Data") ? field("Data") : ""); }
};

Dispatcher::Dispatcher(World& world, const CipherVector& cipherVector)
    : m_world(world),
      m_logins(world.db),
      m_cipherVector(cipherVector),
      m_logInsOfAddress(kLogInsAtOnce, kLogInRefillSeconds),
      m_failedKeysOfAddress(kFailedKeysAtOnce, kFailedKeyRefillSeconds) {}

std::string Dispatcher::unreadable(const std::string& script) {
    return Reply().text(messageOfScript(script).value_or(eOzmMessage::AbnormalMessage), kBadRequest);
}

Answer Dispatcher::answer(const Request& request) {
    const std::optional<eOzmMessage> message = messageOfScript(request.script);
    if (!message) return notice(eOzmMessage::AbnormalMessage);

    Exchange exchange{request, *message, Fields::ofForm(request.form), m_world.features.route(*message)};
    try {
        return dispatch(exchange);
    } catch (const Refusal& refusal) {
        if (refusal.code() == kBadRequest) {
            Utils::LogWarning(kTag, fmt::format("Refused {}: {}", request.script, refusal.what()));
        }
        return exchange.ending(refusal.code());
    } catch (const DatabaseError& error) {
        Utils::LogError(kTag, fmt::format("{}: {}", request.script, error.what()));
        return {Reply().text(*message, kDatabaseFailure)};
    } catch (const std::exception& error) {
        Utils::LogError(kTag, fmt::format("{}: {}", request.script, error.what()));
        return {Reply().text(*message, kServerFault)};
    }
}

Answer Dispatcher::dispatch(Exchange& exchange) {
    require(exchange.form.integer("Message") == static_cast<int>(exchange.message));
    if (!exchange.route) throw Refusal::badRequest("this server does not answer it");
    return exchange.route->plainHandler ? runPlain(exchange) : runLoggedIn(exchange);
}

Answer Dispatcher::runPlain(Exchange& exchange) {
    if (std::ranges::find(kLogIns, exchange.message) != std::end(kLogIns) &&
        !m_logInsOfAddress.take(exchange.request.address, m_world.now))
        throw Refusal::badRequest("its address has logged in too often");

    Transaction transaction(m_world.db, Durability::PowerCut);
    PlainCall call{m_world, exchange.form, exchange.request.address, exchange.reply};
    exchange.route->plainHandler(call);
    transaction.commit();
    return exchange.ending(kSuccess);
}

Answer Dispatcher::runLoggedIn(Exchange& exchange) {
    const std::string& address = exchange.request.address;
    // Past its budget an address fails whatever key it sends, so that guessing gains it nothing.
    if (m_failedKeysOfAddress.isSpent(address, m_world.now)) return notice(eOzmMessage::AbnormalConnect);
    const std::optional<Login> login = m_logins.find(exchange.field("LoginKey"));
    // A key from another address is one that was overheard, and its form may be a replay.
    if (!login || login->clubId != exchange.form.integer("ClubID") || !login->isUsableFrom(address)) {
        m_failedKeysOfAddress.take(address, m_world.now);
        return notice(eOzmMessage::AbnormalConnect);
    }
    if (login->replaced) return notice(eOzmMessage::DuplicateLogin);

    const Features::Kind kind = exchange.route->kind;
    Answer answer;
    if (kind == Features::Kind::RepeatableAction) answer.awaitsDelivery = login->id;
    if (login->lastAction == exchange.signature()) {
        answer.body = m_logins.rememberedReply(login->id);
        return answer;
    }
    if (!m_world.hasClub(login->clubId)) return notice(eOzmMessage::AbnormalConnect);

    Call call(m_world.club(login->clubId), decipherData(exchange, *login), exchange.reply);
    beginVisit(*login);

    const bool isAction = kind != Features::Kind::Query;
    Transaction transaction(m_world.db, isAction ? Durability::PowerCut : Durability::Crash);
    exchange.route->handler(call);
    answer.body = exchange.ending(kSuccess).body;
    if (isAction) {
        m_logins.rememberAction(login->id, exchange.signature(), answer.body);
        if (m_world.hasClub(login->clubId)) call.club.updateStrength();
    }
    transaction.commit();
    return answer;
}

/// What the clock has brought is not the request's doing, so it stands even if the request is refused.
void Dispatcher::beginVisit(const Login& login) {
    Transaction transaction(m_world.db, Durability::Crash);
    if (!login.lastAction.empty()) m_logins.forgetAction(login.id);

    Club club = m_world.club(login.clubId);
    if (!login.used) {
        m_logins.markUsed(login);
        club.did({Deed::Arrived});
    }
    m_world.features.visit(club);
    transaction.commit();
}

Fields Dispatcher::decipherData(const Exchange& exchange, const Login& login) const {
    if (!exchange.form.has("Data")) return {};
    const CipherKey key = cipherKey(exchange.field("LoginKey"), login.dailyCount).value();
    const std::optional<std::string> json = decipher(key, m_cipherVector, exchange.field("Data"));
    if (!json) throw Refusal::badRequest("its Data cannot be deciphered");
    return Fields::ofJson(*json);
}

void Dispatcher::delivered(int loginId) {
    try {
        m_logins.forgetAction(loginId);
    } catch (const DatabaseError& error) {
        Utils::LogError(kTag, error.what());
    }
}

}  // namespace ozm::local
