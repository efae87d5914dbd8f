#pragma once

#include "game/model/core/BasicObject.h"

namespace quarn {

/// A type of planet, numbered like the planet pictures, with its resource bonuses as the server words them.
class StarType : public BasicObject {
public:
    static constexpr int COUNT = 22;

    /// An unknown type has an empty name.
    explicit StarType(int id);

    void setMetalAdd(std::string metalAdd) { m_metalAdd = std::move(metalAdd); }
    const std::string& getMetalAdd() const { return m_metalAdd; }
    void setCrystalAdd(std::string crystalAdd) { m_crystalAdd = std::move(crystalAdd); }
    const std::string& getCrystalAdd() const { return m_crystalAdd; }
    void setHHAdd(std::string hhAdd) { m_hhAdd = std::move(hhAdd); }
    const std::string& getHHAdd() const { return m_hhAdd; }

    /// The same type without the bonus texts.
    Ref<StarType> clone() const { return make<StarType>(getID()); }

private:
    std::string m_metalAdd;
    std::string m_crystalAdd;
    std::string m_hhAdd;
};

} // namespace quarn
