#pragma once

#include "game/model/core/BasicObject.h"

namespace quarn {

/// The header of a report as a list shows it, and the base of the detail records. Its name is the title.
class Report : public BasicObject {
public:
    explicit Report(int id, std::string name = {})
        : BasicObject(id, std::move(name))
    {}

    /// "g", "a" and "f" are battles, "t" is a probe's report and "x" a nebula battle.
    void setTypeID(std::string typeID) { m_typeID = std::move(typeID); }
    const std::string& getTypeID() const { return m_typeID; }
    void setToUser(std::string toUser) { m_toUser = std::move(toUser); }
    const std::string& getToUser() const { return m_toUser; }
    void setToLoc(std::string toLoc) { m_toLoc = std::move(toLoc); }
    const std::string& getToLoc() const { return m_toLoc; }
    void setFromUser(std::string fromUser) { m_fromUser = std::move(fromUser); }
    const std::string& getFromUser() const { return m_fromUser; }
    void setFromLoc(std::string fromLoc) { m_fromLoc = std::move(fromLoc); }
    const std::string& getFromLoc() const { return m_fromLoc; }
    void setTime(std::string time) { m_time = std::move(time); }
    const std::string& getTime() const { return m_time; }
    void setRead(bool read) { m_read = read; }
    bool isRead() const { return m_read; }
    void setShared(bool shared) { m_shared = shared; }
    bool isShared() const { return m_shared; }
    /// The server's detail record, kept whole.
    void setDetail(Value detail) { m_detail = std::move(detail); }
    const Value& getDetail() const { return m_detail; }

private:
    std::string m_typeID;
    std::string m_toUser;
    std::string m_toLoc;
    std::string m_fromUser;
    std::string m_fromLoc;
    std::string m_time;
    bool m_read = false;
    bool m_shared = false;
    Value m_detail;
};

} // namespace quarn
