#pragma once

#include "game/model/ProxyUtils.h"
#include "play/GameTest.h"
#include "support/Json.h"

namespace quarn::test {

/// A game whose snapshots can be given exact figures. The home planet is 1:100:4.
class ConstructionTest : public GameTest {
protected:
    enum Tab { Buildings, Techs, Ships, Defences };

    static constexpr std::uint32_t Red = 0xFF0000;

    /// Lays a JSON record over this snapshot and all later ones, and reloads. In a table, the member "3" is row 3.
    void reloadWith(std::string_view changes)
    {
        m_changes = merged(m_changes, json(changes));
        gateway.alter("DoLogin", [this](Value snapshot) { return merged(snapshot, m_changes); });
        ProxyUtils::doLogin();
        wait(100);
        calls();
    }

private:
    static Value merged(Value base, const Value& changes)
    {
        if (!changes.isRecord())
            return changes;
        if (base.isList()) {
            Value::Items rows = base.items();
            for (const auto& [index, row] : changes.members())
                rows.at(std::stoul(index)) = row;
            return Value::list(rows);
        }
        for (const auto& [name, change] : changes.members())
            base.set(name, merged(base[name], change));
        return base;
    }

    Value m_changes;
};

} // namespace quarn::test
