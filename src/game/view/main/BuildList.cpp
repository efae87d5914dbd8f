/*
 * Shows the head of the construction queue in a fixed row of slots. A completed login, a queue
 * update or a cancellation makes paint read the queue again and hand each slot its entry, or null
 * to hide it. A slot clears itself before it takes a new entry, then starts the countdown and the
 * icon, and adds the speed mark if the entry is running.
 */
#include "game/view/main/BuildList.h"

#include "framework/bmp/BmpMovieClip.h"
#include "framework/bmp/BmpUtils.h"
#include "framework/easymvc/Sender.h"
#include "framework/easyui/utils/LoadIcon.h"
#include "game/model/BuildRowProxy.h"
#include "game/model/LoginProxy.h"
#include "game/model/Model.h"
#include "game/tools/DisplayObjectMap.h"
#include "game/tools/Facilities.h"
#include "game/tools/TickerViewer.h"
#include "game/view/common/Presses.h"
#include "runtime/library/Library.h"

namespace quarn {

/// One slot. A tap on it opens the speed-up screen for its entry.
class BuildList::TransactionCell : public Object {
public:
    explicit TransactionCell(MovieClip* mc)
        : m_clip(mc)
        , m_icon(LoadIcon::createLoadIconOnStage(mc->child("icon"), false))
    {
        mc->setButtonMode(true);
        listenToPresses(*mc, {this, [this] { showLook(Pressed); }}, {this, [this] { showLook(Running); }},
                        {this, &TransactionCell::_onTap});
        reset();
    }

    ConstructionTransaction* getData() const { return m_entry; }

    void setData(ConstructionTransaction* entry)
    {
        // Reset leaves m_entry alone, so the assignment must follow even when the new entry is
        // null; otherwise a tap would still find the old one.
        reset();
        m_entry = entry;
        if (!entry)
            return;
        m_clip->setVisible(true);
        m_countdown = TickerViewer::create(m_clip->text("timeTxt"), entry);
        m_icon->load(iconPathOf(entry->getFacility(), "png"));
        // A waiting entry keeps the background frame that reset has set and gets no speed mark.
        if (entry->isRunning()) {
            playSpeedMark();
            showLook(Running);
        }
    }

    void reset()
    {
        m_clip->clip("bg")->gotoAndStop(Waiting);
        m_clip->text("timeTxt")->setText("");
        m_icon->clear();
        // The countdown belongs to the old entry but writes to the same text field as the next
        // one's, so it is let go first.
        m_countdown = nullptr;
        if (m_speedMark)
            m_speedMark->removeFromParent();
        m_clip->setVisible(false);
    }

private:
    // The values are frame numbers of the "bg" clip, which count from 1.
    enum Look { Waiting = 1, Running, Pressed };

    void showLook(Look look)
    {
        if (m_entry)
            m_clip->clip("bg")->gotoAndStop(look);
    }

    void playSpeedMark()
    {
        // The frames are drawn once and shared by the slots, while each slot has its own clip to
        // play them, since a display object has only one parent.
        static const Ref<BmpFrameGroup> frames = BmpUtils::blittingMC(Library::create("Main_SpeedMC"));
        if (!m_speedMark)
            m_speedMark = make<BmpMovieClip>(frames);
        // The mark starts at the lower right corner of the icon's mask: an icon at (10, 8) with a
        // 40 by 40 mask puts it at (50, 48).
        m_speedMark->setXY(m_icon->x() + m_icon->getMaskWidth(), m_icon->y() + m_icon->getMaskHeight());
        m_clip->addChild(m_speedMark);
        m_speedMark->play();
    }

    void _onTap()
    {
        if (m_entry)
            Sender::getInstance().sendNotification(Constants::DO_SPEED, m_entry);
    }

    Ref<MovieClip> m_clip;
    Ref<LoadIcon> m_icon;
    Ref<ConstructionTransaction> m_entry;
    Ref<TickerViewer> m_countdown;
    Ref<BmpMovieClip> m_speedMark;
};

BuildList::BuildList(MovieClip* mc)
    : ClipMediator(mc, {{LoginProxy::DOLOGINCOMPLETED, &BuildList::paint},
                        {BuildRowProxy::ROWSUCCESS, &BuildList::paint},
                        {BuildRowProxy::CANCELSUCCESS, &BuildList::paint}})
{
    constexpr int Slots = 5;
    // The slots are the children "c0" to "c4".
    for (int slot = 0; slot < Slots; ++slot) {
        MovieClip* cell = mc->clip(concat('c', slot));
        m_cells.push_back(make<TransactionCell>(cell));
        DisplayObjectMap::addDisplayObject(concat("BuildList.TransactionCell", slot), cell);
    }
    DisplayObjectMap::addDisplayObject("BuildList.mc", mc);
}

// Defined here, where TransactionCell is complete; the header only declares it.
BuildList::~BuildList() = default;

void BuildList::paint()
{
    const TransactionQueue* queue = Model::buildRowProxy()->getQueue();
    auto entries = queue ? queue->getList() : std::vector<Ref<Transaction>>();
    // Resizing works both ways: seven entries are cut to five, and two are padded with three
    // nulls, which hide their slots.
    entries.resize(m_cells.size());
    for (std::size_t slot = 0; slot < m_cells.size(); ++slot)
        m_cells[slot]->setData(as<ConstructionTransaction>(entries[slot]));
}

} // namespace quarn
