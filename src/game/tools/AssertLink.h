#pragma once

namespace quarn {

class AssertResult;
class TextField;

/// Underlines the text of an unmet requirement and lets a tap on it open the facility that it names.
class AssertLink {
public:
    AssertLink() = delete;

    /// Set the field's text first. A requirement that is met only removes the old link.
    static void addAssertLink(TextField* field, const AssertResult* result);
    static void removeAssertLink(TextField* field);
};

} // namespace quarn
