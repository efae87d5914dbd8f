#pragma once

#include "runtime/core/Object.h"

#include <type_traits>

namespace quarn {

namespace detail {

template<class R, class C, class P>
P parameterOf(R (C::*)(P));
template<class R, class C, class P>
P parameterOf(R (C::*)(P) const);

template<class M, class C>
C* classOf(M C::*);

/// Calls a method with the arguments, without them if it takes none, or with the one argument as the subclass it asks
/// for.
template<class C, class Method, class... Args>
void callAdapted(C& object, Method method, Args&... args)
{
    if constexpr (std::is_invocable_v<Method, C&, Args&...>)
        (object.*method)(args...);
    else if constexpr (std::is_invocable_v<Method, C&>)
        (object.*method)();
    else
        (object.*method)(dynamic_cast<decltype(parameterOf(method))>(args)...);
}

template<class F>
concept Functor = std::is_class_v<F> && requires { &F::operator(); };

} // namespace detail

/// Something to call later: `{this, &X::method}`, `{this, lambda}` for a lambda that captures `this`, a free lambda or
/// a plain function. The object is held weakly and pinned during the call; once it has died the call does nothing.
/// Equal (object, method) pairs compare equal; a lambda equals only the copies of its own callback.
///
/// The target may leave out the parameters, or take the only one as a subclass: a `Callback<Event&>` accepts
/// `void _onClose()` as well as `void _onPick(SelectionEvent&)`.
template<class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template<class Method>
        requires std::is_member_function_pointer_v<Method>
    Callback(const Object* object, Method method)
        : m_target(make<MethodTarget<Method>>(method))
        , m_owner(object)
        , m_hasOwner(true)
    {}

    template<detail::Functor F>
    Callback(const Object* owner, F lambda)
        : m_target(make<LambdaTarget<F>>(std::move(lambda)))
        , m_owner(owner)
        , m_hasOwner(true)
    {}

    template<detail::Functor F>
        requires(!std::is_same_v<F, Callback>)
    Callback(F lambda)
        : m_target(make<LambdaTarget<F>>(std::move(lambda)))
    {}

    template<class... Params>
    Callback(void (*function)(Params...))
        : m_target(make<FunctionTarget<Params...>>(function))
    {}

    /// True while a call would run something.
    explicit operator bool() const { return m_target && (!m_hasOwner || m_owner.get()); }

    void operator()(Args... args) const
    {
        if (!*this)
            return;
        // The call may destroy this callback and drop the last other reference to its object.
        Ref<Target> target = m_target;
        Ref<Object> owner = m_owner.get();
        target->call(owner, args...);
    }

    bool operator==(const Callback& other) const
    {
        if (m_target.get() == other.m_target.get())
            return true;
        return m_target && other.m_target && m_owner.get() == other.m_owner.get() && m_target->equals(*other.m_target);
    }

private:
    struct Target : Object {
        virtual void call(Object* owner, Args&... args) = 0;
        virtual bool equals(const Target&) const { return false; }
    };

    template<class Method>
    struct MethodTarget final : Target {
        explicit MethodTarget(Method target)
            : method(target)
        {}
        void call(Object* owner, Args&... args) override
        {
            detail::callAdapted(*static_cast<decltype(detail::classOf(method))>(owner), method, args...);
        }
        bool equals(const Target& other) const override
        {
            auto* same = dynamic_cast<const MethodTarget*>(&other);
            return same && same->method == method;
        }
        Method method;
    };

    template<class F>
    struct LambdaTarget final : Target {
        explicit LambdaTarget(F target)
            : lambda(std::move(target))
        {}
        void call(Object*, Args&... args) override { detail::callAdapted(lambda, &F::operator(), args...); }
        F lambda;
    };

    template<class... Params>
    struct FunctionTarget final : Target {
        explicit FunctionTarget(void (*target)(Params...))
            : function(target)
        {}
        void call(Object*, [[maybe_unused]] Args&... args) override
        {
            if constexpr (sizeof...(Params) == 0)
                function();
            else
                function(args...);
        }
        bool equals(const Target& other) const override
        {
            auto* same = dynamic_cast<const FunctionTarget*>(&other);
            return same && same->function == function;
        }
        void (*function)(Params...);
    };

    Ref<Target> m_target;
    WeakHandle m_owner;
    bool m_hasOwner = false;
};

} // namespace quarn
