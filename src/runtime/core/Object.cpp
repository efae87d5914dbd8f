#include "runtime/core/Object.h"

namespace quarn {

namespace {

thread_local std::size_t liveObjects = 0;

// Far from zero, so that a destructor which briefly holds `this` does not destroy it again.
constexpr int DyingCount = 1 << 30;

} // namespace

/// Shared by an object and its weak references; the last of them frees it.
struct Object::WeakLink {
    Object* object;
    int holders;

    void drop()
    {
        if (--holders == 0)
            delete this;
    }
};

Object::Object()
{
    ++liveObjects;
}

Object::~Object()
{
    severWeakLink();
    --liveObjects;
}

void Object::release() const
{
    if (--m_count > 0)
        return;
    m_count = DyingCount;
    severWeakLink();
    delete this;
}

std::size_t Object::liveCount()
{
    return liveObjects;
}

void Object::severWeakLink() const
{
    if (WeakLink* link = std::exchange(m_weakLink, nullptr)) {
        link->object = nullptr;
        link->drop();
    }
}

WeakHandle::WeakHandle(const Object* object)
{
    if (!object)
        return;
    if (!object->m_weakLink)
        object->m_weakLink = new Object::WeakLink{const_cast<Object*>(object), 1};
    m_link = object->m_weakLink;
    ++m_link->holders;
}

WeakHandle::WeakHandle(const WeakHandle& other)
    : m_link(other.m_link)
{
    if (m_link)
        ++m_link->holders;
}

WeakHandle& WeakHandle::operator=(WeakHandle other) noexcept
{
    std::swap(m_link, other.m_link);
    return *this;
}

WeakHandle::~WeakHandle()
{
    if (m_link)
        m_link->drop();
}

Object* WeakHandle::get() const
{
    return m_link ? m_link->object : nullptr;
}

} // namespace quarn
