#pragma once

#include "framework/easyui/IScrollPanelRender.h"

namespace quarn {

/// The base of a scroll panel's content: a clip that `doRender` fills from the data.
class AbstractScrollPanelRender : public IScrollPanelRender {
public:
    explicit AbstractScrollPanelRender(Sprite* content)
        : m_content(content)
    {}

    void setOwner(Component* owner) override { m_owner = owner; }
    Component* getOwner() const override { return m_owner; }
    /// Draws the data, then has the panel measure the result.
    void setData(const Any& data) override;
    const Any& getData() const override { return m_data; }
    DisplayObject* getDisplayObject() const override { return m_content; }
    void setEnabled(bool) override {}
    void destroy() override { m_data = {}; }

protected:
    virtual void doRender(const Any&) {}
    Sprite& clip() const { return *m_content; }

private:
    WeakRef<Component> m_owner;
    Any m_data;
    Ref<Sprite> m_content;
};

} // namespace quarn
