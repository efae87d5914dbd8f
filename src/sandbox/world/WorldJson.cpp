/*
 * Turns a world into JSON and back, with the format number in front. Both directions walk a struct
 * through its `visitStored`, which hands over the members' names as one text together with the
 * members, so a member added to `QUARN_STORED` is written and read without a change here. The
 * writer leaves out members that are zero or empty and the reader puts them back as such, so the
 * two must agree on the shape of each type.
 */
#include "sandbox/world/WorldJson.h"

#include <nlohmann/json.hpp>

#include <charconv>

namespace quarn::sandbox {

namespace {

using Json = nlohmann::json;

constexpr int Format = 1;

template<class T>
concept Stored = requires(T value) { value.visitStored([](auto&&...) {}); };
template<class T>
concept Pair = requires(T value) { value.second; };
template<class T>
concept Map = requires { typename T::mapped_type; };
// Holds for lists, maps and strings, but not for `std::array`, whose length is fixed: an array is
// written even when it is all zeros, and is read by index.
template<class T>
concept Growing = requires(T value) { value.clear(); };

/// Takes the next name off a list like "a, b, c".
std::string_view takeName(const char*& names)
{
    // The names are the macro's arguments as text, so for "id, kind" the first call gives `id` and
    // stops at the comma, which the next call skips along with the blank.
    while (*names == ',' || *names == ' ')
        ++names;
    const char* begin = names;
    while (*names && *names != ',')
        ++names;
    return {begin, names};
}

/// Writes the text directly, without what is zero or empty: every command waits for it, and a tree of the library's
/// values would take several times as long.
class Writer {
public:
    std::string text;

    template<class T>
    void write(const T& value)
    {
        if constexpr (std::is_same_v<T, Value>) {
            text += value.toJson();
        } else if constexpr (std::is_same_v<T, std::string>) {
            text += Value(value).toJson();
        } else if constexpr (std::is_same_v<T, bool>) {
            text += value ? "true" : "false";
        } else if constexpr (std::is_enum_v<T>) {
            write(static_cast<int>(value));
        } else if constexpr (std::is_arithmetic_v<T>) {
            char digits[32];
            text.append(digits, static_cast<std::size_t>(std::to_chars(digits, digits + 32, value).ptr - digits));
        } else if constexpr (Stored<T>) {
            text += '{';
            // The fold over the comma operator runs from left to right, which keeps each name with
            // its member.
            value.visitStored(
                [this](const char* names, const auto&... members) { (writeMember(takeName(names), members), ...); });
            close('}');
        } else if constexpr (Pair<T>) {
            text += '[';
            write(value.first);
            text += ',';
            write(value.second);
            text += ']';
        } else {
            text += '[';
            for (const auto& item : value) {
                write(item);
                text += ',';
            }
            close(']');
        }
    }

private:
    template<class T>
    void writeMember(std::string_view name, const T& value)
    {
        if constexpr (std::is_scalar_v<T>) {
            if (value == T{})
                return;
        } else if constexpr (Growing<T>) {
            if (value.empty())
                return;
        }
        text.append("\"").append(name).append("\":");
        write(value);
        text += ',';
    }

    void close(char bracket)
    {
        // Each item leaves a comma behind, so `[1,2,` ends as `[1,2]`, while an empty list has
        // none to drop and ends as `[]`.
        if (text.back() == ',')
            text.pop_back();
        text += bracket;
    }
};

void expect(bool isSound)
{
    if (!isSound)
        throw Error("not a saved world");
}

Value valueOf(const Json& json)
{
    if (json.is_string())
        return json.get<std::string>();
    if (json.is_number())
        return json.get<double>();
    if (json.is_boolean())
        return json.get<bool>();
    Value value;
    if (json.is_array()) {
        value = Value::list();
        for (const Json& item : json)
            value.push(valueOf(item));
    } else if (json.is_object()) {
        for (const auto& [name, member] : json.items())
            value.set(name, valueOf(member));
    }
    return value;
}

template<class T>
T read(const Json& json)
{
    T value{};
    if constexpr (std::is_same_v<T, Value>) {
        value = valueOf(json);
    } else if constexpr (std::is_enum_v<T>) {
        value = static_cast<T>(read<int>(json));
    } else if constexpr (std::is_scalar_v<T> || std::is_same_v<T, std::string>) {
        // A fraction where an integer belongs is refused, as the library would otherwise cut it
        // off silently.
        expect(std::is_floating_point_v<T> || !json.is_number_float());
        json.get_to(value);
    } else if constexpr (Stored<T>) {
        expect(json.is_object());
        const auto readMember = [&]<class Member>(std::string_view name, Member& member) {
            const auto found = json.find(name);
            // A missing member is reset to zero and not left at the struct's own default, because
            // the writer skips what is zero. `Mission::phase`, for one, starts out as 1.
            member = found == json.end() ? Member{} : read<Member>(*found);
        };
        value.visitStored([&](const char* names, auto&... members) { (readMember(takeName(names), members), ...); });
    } else {
        expect(json.is_array());
        // A map comes as pairs, like `[[3,10],[5,2]]`. An entry past the end of a fixed array
        // makes `at` throw, while entries that are missing stay zero or empty.
        for (std::size_t i = 0; i < json.size(); ++i) {
            if constexpr (Map<T>)
                value[read<typename T::key_type>(json[i].at(0))] = read<typename T::mapped_type>(json[i].at(1));
            else if constexpr (Growing<T>)
                value.insert(value.end(), read<typename T::value_type>(json[i]));
            else
                value.at(i) = read<typename T::value_type>(json[i]);
        }
    }
    return value;
}

/// Whether everybody who is named exists and has a home, which all rules take for granted.
bool hangsTogether(World& world)
{
    const auto isKnown = [&](const std::string& name) { return world.findCommander(name) != nullptr; };
    const auto hasHome = [&](const std::string& name) { return findBy(world.planets, &Planet::owner, name); };
    // A mission or an offer must name a known commander, while a planet may have no owner.
    return !world.commanders.empty() && std::ranges::all_of(world.commanders, hasHome, &Commander::name)
           && std::ranges::all_of(world.missions, isKnown, &Mission::owner)
           && std::ranges::all_of(world.offers, isKnown, &Offer::seller)
           && std::ranges::all_of(world.planets, [&](const Planet& p) { return p.owner.empty() || isKnown(p.owner); });
}

} // namespace

std::string worldToJson(const World& world)
{
    Writer writer{concat("{\"format\":", Format, ",\"world\":")};
    writer.write(world);
    return std::move(writer.text) + "}\n";
}

std::optional<World> worldFromJson(std::string_view text)
{
    // Text that does not parse, a missing key, another format number and a wrong type all end up
    // as exceptions, which give the same empty result.
    try {
        const Json file = Json::parse(text);
        expect(file.at("format") == Format);
        World world = read<World>(file.at("world"));
        expect(hangsTogether(world));
        return world;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

} // namespace quarn::sandbox
