#pragma once

#include <optional>
#include <string>

#include "localserver/core/Features.hpp"
#include "localserver/core/Fields.hpp"
#include "localserver/core/Logins.hpp"
#include "localserver/core/Reply.hpp"
#include "localserver/core/Throttle.hpp"
#include "protocol/Cipher.hpp"

namespace ozm::local {

struct Request {
    std::string script;
    Form form;
    std::string address;
};

struct Answer {
    std::string body;
    /// Set for a repeatable action: the log-in to pass to `delivered` once the body has been sent.
    std::optional<int> awaitsDelivery;
};

/// Turns a request into its answer, in one transaction. Whatever happens, the answer is an envelope.
class Dispatcher {
public:
    Dispatcher(World& world, const CipherVector& cipherVector);

    Answer answer(const Request& request);
    void delivered(int loginId);

    /// The answer to a request that could not even be read.
    static std::string unreadable(const std::string& script);

private:
    struct Exchange;

    Answer dispatch(Exchange& exchange);
    Answer runPlain(Exchange& exchange);
    Answer runLoggedIn(Exchange& exchange);
    void beginVisit(const Login& login);
    Fields decipherData(const Exchange& exchange, const Login& login) const;

    World& m_world;
    Logins m_logins;
    CipherVector m_cipherVector;
    /// Per address, so that nobody can try passwords, or keys, by the thousand.
    Throttle m_logInsOfAddress;
    Throttle m_failedKeysOfAddress;
};

}  // namespace ozm::local
