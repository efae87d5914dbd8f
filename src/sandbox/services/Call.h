#pragma once

#include "gamedata/FacilityIDs.h"
#include "sandbox/Options.h"
#include "sandbox/world/World.h"

namespace quarn::sandbox {

class Call;

/// One remote method.
struct Method {
    /// A query may change nothing that has to survive a crash.
    enum Kind { Query, Command };
    /// Values of `caller` besides the index of the argument that must be the caller's own commander name.
    enum Caller { AnyCommander = -1, AnyAccount = -2, Anybody = -3 };
    /// Where the client takes a text for success, a refusal has to go out as a fault.
    enum RefusalForm { AsText, AsFault };

    /// Without the "nebrath." that all begin with.
    std::string_view name;
    Value (*handler)(Call&);
    Kind kind;
    int caller = 0;
    RefusalForm refusal = AsText;
};

/// A call being answered: the world, the caller and the arguments. Each reader refuses an argument that is out of its
/// range, so a handler works only with sound ones.
class Call {
public:
    /// The largest amount of anything that a call may name.
    static constexpr Count MaxAmount = 1'000'000'000'000;

    Call(World& world, const Value& args, int account, const Options& options, const std::string& address);

    /// Refuses a caller whom `Method::caller` does not admit.
    void authorise(int caller);
    void logIn(int account);
    bool hasLoggedIn() const { return m_hasLoggedIn; }
    int account() const { return m_account; }
    Commander& me() const;

    const Value& operator[](int index) const { return m_args[index]; }
    Count number(int index, Count least, Count most) const;
    /// A whole number from 1 up.
    Count amount(int index) const;
    /// Any whole number; for an id that is looked up afterwards.
    int integer(int index) const;
    std::string text(int index, std::size_t maxCharacters = 200) const;
    /// The name of something new: not empty, short, and without blanks.
    std::string name(int index) const;
    /// "fleet" or "guard".
    gamedata::ArmyKind armyKind(int index) const;
    /// The number in a path like "assets/player/p_3.jpg".
    int picture(int index, std::string_view prefix, std::string_view suffix, int count) const;
    /// The whole numbers of a text like "1|0|-5".
    std::vector<Count> numbers(int index, std::string_view separator) const;

    /// A place is one text "x:y:z", or three numbers from `index` on.
    Place place(int index) const;
    /// The caller's own planet at that place, with its stock up to date.
    Planet& planet(int index) const;
    /// The commander of that name, who is not the caller.
    Commander& other(int index) const;
    Commander& ownFriend(int index) const;
    /// Whoever asks for friendship may be looked at before the answer.
    Commander& friendOrSuitor(int index) const;

    World& world;
    const Options& options;
    const std::string& address;

private:
    const Value& m_args;
    int m_account;
    bool m_hasLoggedIn = false;
};

/// Refuses a text that is not a whole number within `Call::MaxAmount` of 0.
Count wholeNumber(const Value& value);

} // namespace quarn::sandbox
