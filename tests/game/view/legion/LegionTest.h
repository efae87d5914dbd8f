#pragma once

#include "play/GameTest.h"
#include "runtime/core/Strings.h"

namespace quarn::test {

/// A veteran on the screen of one who has no legion.
class LegionTest : public GameTest {
protected:
    void SetUp() override
    {
        enterGame();
        openMenu("军团");
        calls();
    }

    /// Leaves the overview of the new legion, and no calls.
    void found()
    {
        tap("createBtn");
        fill("input", "曙光远征军");
        tap("createBtn");
        calls();
    }

    /// Opens the legion screen again, with these members laid over what the server says of the legion.
    void reopenWith(const Value& changes)
    {
        gateway.alter("getleagueinfo", [changes](Value answer) {
            Value info = answer["LeagueInfo"];
            for (const auto& [name, value] : changes.members())
                info.set(name, value);
            return answer.set("LeagueInfo", info);
        });
        tap("closeBtn");
        openMenu("军团");
        calls();
    }

    /// The texts of several fields, joined by "|".
    std::string texts(std::initializer_list<const char*> names) const
    {
        std::vector<std::string> shown;
        for (const char* name : names)
            shown.push_back(text(name));
        return join(shown, "|");
    }

    template<class... Args>
    static RemoteCall league(const std::string& method, const Args&... args)
    {
        return call("leagueService." + method, Commander, args...);
    }
};

} // namespace quarn::test
