#pragma once

#include <functional>
#include <string>
#include <type_traits>

#include "server/Reply.hpp"
#include "ui/OzmCtrlManager.hpp"
#include "ui/OzmPanelManager.hpp"

namespace ozm {

/// One step of a reply row. It first reads its records, which may throw BadReply, and returns what is then
/// left to do.
using ReplyStep = std::function<std::function<void()>(const Reply&)>;

enum class Reach { WhenShown, EvenHidden };

/// The text for a refusal; empty when the string table has none.
std::string errorText(const Reply& reply);

namespace detail {

template <class Receiver>
Receiver* findReceiver([[maybe_unused]] Reach reach) {
    if constexpr (std::is_base_of_v<Singleton<Receiver>, Receiver>) {
        return &Receiver::inst();
    } else if constexpr (std::is_base_of_v<OzmPanel, Receiver>) {
        return reach == Reach::WhenShown ? OzmPanelManager::GetEnablePanel<Receiver>()
                                         : &OzmPanelManager::GetPanel<Receiver>();
    } else {
        return reach == Reach::WhenShown ? OzmCtrlManager::GetEnableCtrl<Receiver>()
                                         : &OzmCtrlManager::GetCtrl<Receiver>();
    }
}

template <class... Types>
struct TypeList {};

// The parameter types of a lambda, a function or a member function, whose object counts as the first.
template <class Result, class... Parameters>
TypeList<std::remove_cvref_t<Parameters>...> parametersOf(std::function<Result(Parameters...)>);
template <class Result, class Object, class... Parameters>
TypeList<Object, std::remove_cvref_t<Parameters>...> parametersOf(Result (Object::*)(Parameters...));
template <class Function>
auto parametersOf(Function function) -> decltype(parametersOf(std::function(function)));

template <class Parameter>
auto argument(const Reply& reply) {
    if constexpr (std::is_same_v<Parameter, Reply>) {
        return std::cref(reply);
    } else {
        return reply.read<Parameter>();
    }
}

template <class Function, class... Parameters>
ReplyStep bindRecords(Function function, TypeList<Parameters...>) {
    return [function]([[maybe_unused]] const Reply& reply) -> std::function<void()> {
        return [function, ... arguments = argument<Parameters>(reply)]() mutable {
            function(std::move(arguments)...);
        };
    };
}

template <class Function, class Receiver, class... Parameters>
ReplyStep bindReceiver(Function function, Reach reach, TypeList<Receiver, Parameters...>) {
    const auto call = [function, reach](auto&&... arguments) {
        if (Receiver* receiver = findReceiver<Receiver>(reach))
            std::invoke(function, *receiver, std::move(arguments)...);
    };
    return bindRecords(call, TypeList<Parameters...>{});
}

}  // namespace detail

template <class Function>
ReplyStep stepFor(Function function) {
    return detail::bindRecords(function, decltype(detail::parametersOf(function)){});
}

template <class Function>
ReplyStep stepForReceiver(Function function, Reach reach) {
    return detail::bindReceiver(function, reach, decltype(detail::parametersOf(function)){});
}

}  // namespace ozm
