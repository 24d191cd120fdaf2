#pragma once

#include <functional>
#include <utility>

// An event property: a callable value that is called only when assigned.
template <class Sig> class Event;

template <class... A> class Event<void(A...)> {
public:
    Event() = default;
    Event(std::nullptr_t) {}
    template <class F>
    requires std::is_invocable_v<F&, A...> &&(!std::is_same_v<std::decay_t<F>, Event>)Event(F f)
        : fn_(std::move(f)) {}
    // A method of an object, the classic method pointer.
    template <class C, class M> Event(C* object, M method) {
        fn_ = [object, method](A... a) { (object->*method)(std::forward<A>(a)...); };
    }

    bool Assigned() const { return static_cast<bool>(fn_); }
    explicit operator bool() const { return Assigned(); }
    void operator()(A... a) const {
        if (fn_)
            fn_(std::forward<A>(a)...);
    }

private:
    std::function<void(A...)> fn_;
};

class TObject;
using TNotifyEvent = Event<void(TObject*)>;
