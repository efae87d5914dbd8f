#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>

namespace quarn::gamedata {

/// Up to `Capacity` items held in place, so that a row of a constant table can carry a list of its own length.
template<typename T, std::size_t Capacity>
class ShortList {
public:
    constexpr ShortList() = default;
    constexpr ShortList(std::initializer_list<T> items)
    {
        for (const T& item : items)
            m_items.at(m_size++) = item;
    }

    constexpr const T* begin() const { return m_items.data(); }
    constexpr const T* end() const { return m_items.data() + m_size; }
    constexpr std::size_t size() const { return m_size; }
    constexpr bool empty() const { return m_size == 0; }
    constexpr const T& operator[](std::size_t index) const { return m_items[index]; }

private:
    std::array<T, Capacity> m_items{};
    std::size_t m_size = 0;
};

} // namespace quarn::gamedata
