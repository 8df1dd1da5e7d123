#pragma once

#include "ErrorReport.h"

#include <QObject>
#include <functional>
#include <tuple>
#include <type_traits>
#include <utility>

namespace pelm {

namespace wiring {

template <class F, class Tuple, std::size_t... I>
constexpr bool invocableWith(std::index_sequence<I...>)
{
    return std::is_invocable_v<F&, std::tuple_element_t<I, Tuple>...>;
}

// Calls f with as many of the signal's leading arguments as it takes, as Qt does for a slot.
template <std::size_t N, class F, class Tuple>
void callWithLeading(F& f, Tuple& args)
{
    if constexpr (invocableWith<F, Tuple>(std::make_index_sequence<N>{})) {
        [&]<std::size_t... I>(std::index_sequence<I...>) { std::invoke(f, std::get<I>(args)...); }(std::make_index_sequence<N>{});
    } else if constexpr (N > 0) {
        callWithLeading<N - 1>(f, args);
    } else {
        static_assert(N > 0, "the handler cannot be called with the signal's arguments");
    }
}

template <class Receiver, class Slot>
auto bindSlot(Receiver* receiver, Slot slot)
{
    if constexpr (std::is_member_function_pointer_v<Slot>) {
        return [receiver, slot](auto&&... a) -> decltype(std::invoke(slot, receiver, std::forward<decltype(a)>(a)...)) {
            return std::invoke(slot, receiver, std::forward<decltype(a)>(a)...);
        };
    } else {
        return slot;
    }
}

} // namespace wiring

// Connects a signal to a handler that runs inside the error reporter: a database or rule error
// thrown by the handler rolls back, is shown under "提示信息", and never unwinds through Qt.
// The handler is a member function of the receiver or a callable (the receiver is then its context);
// it takes as many of the signal's leading arguments as it declares.
//   pelm::wire(BitBtn1, &QPushButton::clicked, this, &TxxxForm::BitBtn1Click);
//   pelm::wire(ComboBox1, &QComboBox::activated, this, [this] { Edit1->setFocus(); });
template <class Sender, class Signal, class Receiver, class Slot>
QMetaObject::Connection wire(Sender* sender, Signal signal, Receiver* receiver, Slot slot,
                             Qt::ConnectionType type = Qt::AutoConnection)
{
    auto handler = wiring::bindSlot(receiver, std::move(slot));
    return QObject::connect(
        sender, signal, receiver,
        [handler](auto&&... args) mutable {
            auto leading = std::forward_as_tuple(args...);
            RunReportingErrors([&] { wiring::callWithLeading<sizeof...(args)>(handler, leading); });
        },
        type);
}

} // namespace pelm
