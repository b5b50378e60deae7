/*
 * Builds the table of steps per message and runs the matching row when a reply arrives.
 * ReplyRows::steps picks the columns, ReplySteps appends to them, and dispatch turns the steps
 * into actions bound to the reply before it calls the first one.
 */
#include "server/replies/ReplyRows.hpp"

#include "foundation/OzmDataManager.hpp"
#include "ui/OzmCtrlManager.hpp"

namespace ozm {
namespace {

void toastError(const Reply& reply) {
    OzmCtrlManager::ActiveMessage(errorText(reply));
}

}  // namespace

std::string errorText(const Reply& reply) {
    return OzmDataManager::GetServerErrorMessage(reply.error());
}

ReplySteps& ReplySteps::toast(std::string clientMessage) {
    return run([key = std::move(clientMessage)] {
        OzmCtrlManager::ActiveMessage(OzmDataManager::GetClientMessage(key));
    });
}

ReplySteps& ReplySteps::errorToast() {
    return run(toastError);
}

ReplySteps& ReplySteps::add(const ReplyStep& step) {
    for (std::vector<ReplyStep>* column : m_columns) column->push_back(step);
    return *this;
}

ReplySteps ReplyRows::steps(std::vector<ReplyStep> Row::*column,
                            std::initializer_list<eOzmMessage> messages) {
    std::vector<std::vector<ReplyStep>*> columns;
    // operator[] creates a missing row. The pointers stay valid while more rows are added, because
    // std::map does not move its elements.
    for (const eOzmMessage message : messages) columns.push_back(&(m_rows[message].*column));
    return ReplySteps(std::move(columns));
}

void ReplyRows::dispatch(const Reply& reply) const {
    const auto found = m_rows.find(reply.message());
    // A message without a row gets this empty one, so a positive code still shows the error's
    // text.
    const Row none;
    const Row& row = found == m_rows.end() ? none : found->second;
    if (reply.code() < 0) {
        for (const ReplyStep& step : row.serverFault) step(reply)();
        return;
    }
    const bool succeeded = reply.code() == 0;

    std::vector<std::function<void()>> actions;
    try {
        // Calling a step reads its records and yields the action, so a BadReply thrown here comes
        // before any action has run.
        for (const ReplyStep& step : row.anyResult) actions.push_back(step(reply));
        for (const ReplyStep& step : succeeded ? row.success : row.failure) actions.push_back(step(reply));
    } catch (const BadReply&) {
        // A reply that lacks what its message must bring fails as the server's fault does, so that nothing
        // waits for it for ever.
        dispatch(reply.asServerFault());
        throw;
    }

    for (const auto& action : actions) action();
    // Steps for any result do not replace this toast; only failure steps do.
    if (!succeeded && row.failure.empty()) toastError(reply);
}

}  // namespace ozm
