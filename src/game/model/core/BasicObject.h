#pragma once

#include "runtime/core/Object.h"
#include "runtime/core/Value.h"

#include <string>

namespace quarn {

/// The root of the model's records: an id, a display name and a description. It is also the type of every named
/// enumeration value; those are shared constants and are compared by identity.
class BasicObject : public Object {
public:
    /// The id is a number or a text. Without one the record takes the next number of a counter that all records share.
    explicit BasicObject(Value id = {}, std::string name = {});

    /// The id as a whole number.
    int getID() const { return m_id.integer(); }
    /// The id exactly as it was given, for sending it back to the server.
    const Value& getRawID() const { return m_id; }

    void setName(std::string name) { m_name = std::move(name); }
    virtual std::string getName() const { return m_name; }
    void setDescription(std::string description) { m_description = std::move(description); }
    virtual std::string getDescription() const { return m_description; }

    /// The same id and the same name. A number never equals a text.
    virtual bool equals(const BasicObject* target) const;
    /// The stored name, whatever a subclass makes of `getName()`.
    virtual std::string toString() const { return m_name; }

protected:
    void setRawID(Value id) { m_id = std::move(id); }

private:
    Value m_id;
    std::string m_name;
    std::string m_description;
};

/// The record's name, or the empty text for none. Lookups give none for a number that the client does not know.
std::string nameOf(const BasicObject* record);

} // namespace quarn
