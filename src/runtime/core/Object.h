#pragma once

#include <concepts>
#include <cstddef>
#include <new>
#include <utility>

namespace quarn {

/// Base of everything that has identity. It is counted intrusively, so a constructor may already hand out `this`.
/// Make one with `make<T>()`, hold it by `Ref<T>` and point back at it with `WeakRef<T>`.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    void retain() const { ++m_count; }
    void release() const;

    /// How many objects this thread has made and not yet destroyed.
    static std::size_t liveCount();

protected:
    Object();

private:
    friend class WeakHandle;
    struct WeakLink;

    void severWeakLink() const;

    mutable int m_count = 1;
    mutable WeakLink* m_weakLink = nullptr;
};

/// A counted reference, possibly null. It converts to a plain pointer, which is how objects are passed and returned.
template<class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object)
        : m_object(object)
    {
        if (m_object)
            m_object->retain();
    }
    Ref(const Ref& other)
        : Ref(other.m_object)
    {}
    Ref(Ref&& other) noexcept
        : m_object(std::exchange(other.m_object, nullptr))
    {}
    template<class U>
        requires std::convertible_to<U*, T*>
    Ref(const Ref<U>& other)
        : Ref(other.get())
    {}
    ~Ref()
    {
        if (m_object)
            m_object->release();
    }

    Ref& operator=(Ref other) noexcept
    {
        std::swap(m_object, other.m_object);
        return *this;
    }

    T* get() const { return m_object; }
    T* operator->() const { return m_object; }
    T& operator*() const { return *m_object; }
    operator T*() const { return m_object; }

private:
    template<class U, class... Args>
    friend Ref<U> make(Args&&...);

    T* m_object = nullptr;
};

template<class T, class... Args>
Ref<T> make(Args&&... args)
{
    Ref<T> ref;
    ref.m_object = new T(std::forward<Args>(args)...); // takes over the count that every object starts with
    return ref;
}

/// The object as a `T`, or null when it is none or something else.
template<class T, class U>
T* as(U* object)
{
    return dynamic_cast<T*>(object);
}

template<class T, class U>
T* as(const Ref<U>& object)
{
    return dynamic_cast<T*>(object.get());
}

/// The untyped part of `WeakRef`.
class WeakHandle {
public:
    WeakHandle() = default;
    explicit WeakHandle(const Object* object);
    WeakHandle(const WeakHandle& other);
    WeakHandle& operator=(WeakHandle other) noexcept;
    ~WeakHandle();

    Object* get() const;

private:
    Object::WeakLink* m_link = nullptr;
};

/// A reference that keeps nothing alive and reads as null once its object has died.
template<class T>
class WeakRef {
public:
    WeakRef() = default;
    WeakRef(T* object)
        : m_handle(object)
    {}
    template<class U>
        requires std::convertible_to<U*, T*>
    WeakRef(const Ref<U>& object)
        : m_handle(object.get())
    {}

    T* get() const { return static_cast<T*>(m_handle.get()); }
    T* operator->() const { return get(); }
    operator T*() const { return get(); }

private:
    WeakHandle m_handle;
};

/// Storage for a function-local static that is never destroyed, so that it can be used while the program exits.
template<class T>
class Immortal {
public:
    template<class... Args>
    explicit Immortal(Args&&... args)
        : m_object(new(m_storage) T(std::forward<Args>(args)...))
    {}

    T* get() const { return m_object; }
    T* operator->() const { return m_object; }
    T& operator*() const { return *m_object; }

private:
    alignas(T) std::byte m_storage[sizeof(T)];
    T* m_object;
};

} // namespace quarn
