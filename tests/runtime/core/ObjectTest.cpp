/*
 * Checks how long counted objects live and what weak references and callbacks see of it. Objects
 * come from `make`, and their death shows in a `WeakRef` that reads as null or in
 * `Object::liveCount`.
 */
#include "runtime/core/Callback.h"
#include "runtime/core/Error.h"

#include <gtest/gtest.h>

namespace quarn {
namespace {

// Has one method that takes the callback's argument and one that does not, as a `Callback<int>`
// accepts both.
struct Counter : Object {
    void add(int amount) { total += amount; }
    void increment() { ++total; }
    int total = 0;
};

TEST(Object, AWeakReferenceTakenInAConstructorThatThrowsReadsAsNull)
{
    struct Failing : Object {
        explicit Failing(WeakRef<Object>& watcher)
        {
            // A weak and a strong reference are taken before the constructor is done. Unwinding
            // drops the strong one first, and this must not destroy the half-built object a second
            // time.
            watcher = this;
            const Ref<Failing> brieflyHeld = this;
            throw Error("no");
        }
    };
    const auto before = Object::liveCount();
    WeakRef<Object> watcher;
    EXPECT_THROW(make<Failing>(watcher), Error);
    EXPECT_EQ(watcher.get(), nullptr);
    EXPECT_EQ(Object::liveCount(), before);
}

TEST(Callback, PairsCompareByObjectAndMethodAndLambdasByIdentity)
{
    const auto one = make<Counter>();
    const auto other = make<Counter>();
    const Callback<int> add{one, &Counter::add};
    EXPECT_TRUE(add == Callback<int>(one, &Counter::add));
    EXPECT_FALSE(add == Callback<int>(other, &Counter::add));
    EXPECT_FALSE(add == Callback<int>(one, &Counter::increment));

    // Two callbacks made from the same lambda differ; just a copy of a callback equals it.
    const auto lambda = [](int) {};
    const Callback<int> owned = lambda;
    EXPECT_TRUE(owned == Callback<int>(owned));
    EXPECT_FALSE(owned == Callback<int>(lambda));
}

TEST(Callback, PinsItsObjectDuringTheCallAndDoesNothingAfterItsDeath)
{
    auto counter = make<Counter>();
    const WeakRef<Counter> weak = counter;
    int calls = 0;
    // The lambda drops the last outside reference in mid-call. The object lives until the call
    // returns, then the second call does nothing and `calls` stays 1.
    const Callback<> callback{counter, [&] {
                                  ++calls;
                                  counter = nullptr;
                                  EXPECT_NE(weak.get(), nullptr);
                              }};
    callback();
    EXPECT_EQ(weak.get(), nullptr);
    callback();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(callback);
}

} // namespace
} // namespace quarn
