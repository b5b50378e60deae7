#pragma once

#include <source_location>
#include <stdexcept>
#include <string>

#include "protocol/eOzmServerErrorMessage.hpp"

namespace ozm::local {

using Error = eOzmServerErrorMessage;

/// The result codes that every message which grants something has in common.
enum class GrantError {
    PlayerCardFull = 101,
    CabinetFull = 201,
    AlreadyMatchPointMax = 601,
    AlreadyCondtionPointMax = 701,
    CannotExpansionPlayerCard = 801,
    CannotExpansionCabinet = 901,
    AddExpStillTimeRemain = 1001,
    QuickViewStillTimeRemain = 1101,
    AlreadyExistChangeClubName = 1201,
    AutoMatchCountLimit = 1301,
};

/// Ends a request with a result code. Whatever the request has changed is undone.
class Refusal : public std::runtime_error {
public:
    Refusal(Error error) : Refusal(resultCodeOf(error), "refused") {}
    Refusal(GrantError error) : Refusal(static_cast<int>(error), "refused") {}
    /// The reason goes to the log, so it never quotes what was sent.
    static Refusal badRequest(const std::string& reason) { return {kBadRequest, reason}; }

    int code() const { return m_code; }

private:
    Refusal(int code, const std::string& reason) : std::runtime_error(reason), m_code(code) {}

    int m_code;
};

void require(bool condition, Error otherwise);
void require(bool condition, GrantError otherwise);
/// For what the game checks before it sends: otherwise this is a bad request, and the log says where.
void require(bool condition, std::source_location where = std::source_location::current());

}  // namespace ozm::local
