#pragma once

#include <string>
#include <string_view>

namespace quarn {

/// A place: galaxy x, solar system y and position z, written "x:y:z". No range is checked: 0:0:0 stands for no place,
/// and x = 0 marks the nebulae and the pirates' lairs.
class Location {
public:
    Location() = default;
    explicit Location(int x, int y = 0, int z = 0)
        : m_x(x)
        , m_y(y)
        , m_z(z)
    {}
    explicit Location(std::string_view text) { setLocation(text); }

    void setXYZ(int x, int y, int z);
    /// A text of fewer than three parts changes nothing; a part that is no number reads as 0.
    void setLocation(std::string_view text);

    void setX(int x) { m_x = x; }
    int getX() const { return m_x; }
    void setY(int y) { m_y = y; }
    int getY() const { return m_y; }
    void setZ(int z) { m_z = z; }
    int getZ() const { return m_z; }
    /// An extra number that takes no part in the text form or in equality.
    void setS(int s) { m_s = s; }
    int getS() const { return m_s; }

    std::string format() const;
    std::string toString() const { return format(); }

    bool isNowhere() const { return equals(Location()); }
    bool equals(const Location& other) const { return m_x == other.m_x && m_y == other.m_y && m_z == other.m_z; }
    bool equals(std::string_view text) const;
    bool operator==(const Location& other) const { return equals(other); }

    Location clone() const { return *this; }

private:
    int m_x = 0;
    int m_y = 0;
    int m_z = 0;
    int m_s = 0;
};

} // namespace quarn
