#pragma once

#include "runtime/display/Sprite.h"

#include <map>

namespace quarn {

/// Something that makes a text field tappable.
class FieldLink : public Object {
public:
    explicit FieldLink(TextField* field);
    ~FieldLink() override;

    /// Leaves the field as it was before.
    virtual void destroy();

protected:
    TextField& field() const { return *m_field; }
    /// Lays an invisible tap area over the field's box, on top of the field's parent.
    Sprite& cover(double margin);
    void setUnderline(bool underline);

private:
    Ref<TextField> m_field;
    Ref<Sprite> m_area;
};

/// At most one link for each field.
class FieldLinks {
public:
    FieldLink* find(const TextField* field) const;
    /// Destroys the link that the field had.
    void replace(const TextField* field, Ref<FieldLink> link);

private:
    std::map<const TextField*, Ref<FieldLink>> m_links;
};

} // namespace quarn
