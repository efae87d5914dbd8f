#pragma once

#include "game/model/core/BasicObject.h"

namespace quarn {

/// One mail. Its name is the title.
class Mail : public BasicObject {
public:
    /// The last is a friend request.
    static BasicObject* TYPE_PERSON() { return getTypeByID(1); }
    static BasicObject* TYPE_LEGION() { return getTypeByID(2); }
    static BasicObject* TYPE_SYSTEM() { return getTypeByID(3); }
    static BasicObject* TYPE_APPLY() { return getTypeByID(4); }

    using BasicObject::BasicObject;

    /// An unknown number keeps the type.
    void setTypeID(int typeID);
    /// Null until a known number has been set.
    BasicObject* getType() const { return m_type; }
    /// The number last set, known or not: the server finds a mail by its id and this number.
    int getTypeID() const { return m_typeID; }

    void setTime(std::string time) { m_time = std::move(time); }
    const std::string& getTime() const { return m_time; }
    void setFromUser(std::string fromUser) { m_fromUser = std::move(fromUser); }
    const std::string& getFromUser() const { return m_fromUser; }
    void setFromLoc(std::string fromLoc) { m_fromLoc = std::move(fromLoc); }
    const std::string& getFromLoc() const { return m_fromLoc; }
    void setToUser(std::string toUser) { m_toUser = std::move(toUser); }
    const std::string& getToUser() const { return m_toUser; }
    void setToLoc(std::string toLoc) { m_toLoc = std::move(toLoc); }
    const std::string& getToLoc() const { return m_toLoc; }
    void setContent(std::string content) { m_content = std::move(content); }
    const std::string& getContent() const { return m_content; }
    void setRead(bool read) { m_read = read; }
    bool isRead() const { return m_read; }
    /// The mail went to the whole legion.
    void setAlliance(bool alliance) { m_alliance = alliance; }
    bool isAlliance() const { return m_alliance; }

private:
    static BasicObject* getTypeByID(int id);

    Ref<BasicObject> m_type;
    int m_typeID = 0;
    std::string m_time;
    std::string m_fromUser;
    std::string m_fromLoc;
    std::string m_toUser;
    std::string m_toLoc;
    std::string m_content;
    bool m_read = false;
    bool m_alliance = false;
};

} // namespace quarn
