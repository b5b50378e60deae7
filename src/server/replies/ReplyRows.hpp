#pragma once

#include <concepts>
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "server/replies/ReplyStep.hpp"

namespace ozm {

/// Appends steps to one column of one or more rows. They run in the order written.
///
/// A step's function says by its parameters what it needs of the reply: records, lists, a list's row type
/// for its first row, a std::optional of these for what may be missing, or the Reply for its code and param.
/// A receiver is a screen, a shared control or a manager. Its step is one of its member functions, or a
/// lambda that takes it first.
class ReplySteps {
public:
    explicit ReplySteps(std::vector<std::vector<ReplyStep>*> columns) : m_columns(std::move(columns)) {}

    /// Calls the receiver, shown or not.
    template <class Function>
    ReplySteps& to(Function function) {
        return add(stepForReceiver(function, Reach::EvenHidden));
    }
    /// Calls the receiver only while it is shown.
    template <class Function>
    ReplySteps& toShown(Function function) {
        return add(stepForReceiver(function, Reach::WhenShown));
    }
    /// Calls a function that has no receiver.
    template <class Function>
    ReplySteps& run(Function function) {
        return add(stepFor(function));
    }
    /// Sends another request: `followUp(&OzmWebServer::RequestMyClubData)`.
    template <class Server, class... Arguments>
    ReplySteps& followUp(void (Server::*request)(Arguments...), Arguments... arguments) {
        return run([=] { (Server::inst().*request)(arguments...); });
    }
    /// Shows the client message of that key.
    ReplySteps& toast(std::string clientMessage);
    /// Shows the text of the reply's error, as a row without failure steps does.
    ReplySteps& errorToast();
    /// Hands the text of the reply's error to an input popup.
    template <class Popup>
    ReplySteps& errorInto() {
        return to([](Popup& popup, const Reply& reply) { popup.ReceiveMessage(errorText(reply)); });
    }

private:
    ReplySteps& add(const ReplyStep& step);

    std::vector<std::vector<ReplyStep>*> m_columns;
};

/// What happens when each message is answered. Every folder adds its steps from its replies.cpp, lowest
/// folder first, and several may add to one row. All records that a row needs are read before its first
/// step runs, so a damaged reply changes nothing but what the row does for the server's fault.
class ReplyRows {
public:
    /// Steps for the result code 0.
    ReplySteps onSuccess(std::same_as<eOzmMessage> auto... messages) {
        return steps(&Row::success, {messages...});
    }
    /// Steps for a positive code, in place of the toast of the error's text.
    ReplySteps onFailure(std::same_as<eOzmMessage> auto... messages) {
        return steps(&Row::failure, {messages...});
    }
    /// Steps for both, ahead of the others.
    ReplySteps onAnyResult(std::same_as<eOzmMessage> auto... messages) {
        return steps(&Row::anyResult, {messages...});
    }

    /// Steps for a negative code, or a reply that lacks a record it must bring: the server's own fault, which
    /// has no toast.
    ReplySteps onServerFault(std::same_as<eOzmMessage> auto... messages) {
        return steps(&Row::serverFault, {messages...});
    }

    /// Runs the row of a reply. Throws BadReply.
    void dispatch(const Reply& reply) const;

private:
    struct Row {
        std::vector<ReplyStep> anyResult;
        std::vector<ReplyStep> success;
        std::vector<ReplyStep> failure;
        std::vector<ReplyStep> serverFault;
    };

    ReplySteps steps(std::vector<ReplyStep> Row::*column, std::initializer_list<eOzmMessage> messages);

    std::map<eOzmMessage, Row> m_rows;
};

}  // namespace ozm
