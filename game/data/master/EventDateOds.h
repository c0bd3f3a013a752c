#pragma once
// An event: its own window and the message and welcome gift of its start.
// Whether it is running comes from the remote configuration, through
// MasterEnvironment::enableEvent.
#include <string>
#include <vector>

#include "game/core/LocalizationHash.h"
#include "game/data/master/OdsBase.h"

namespace LocalApplication {

class EventDateOds : public OdsBase<EventDateOds> {
public:
    int Start() const { return start; }
    int End() const { return end; }
    LocalizationHash Message() const { return messageHash; }
    bool HaveMessage() const { return !(messageHash == LocalizationHash::Empty()); }
    int EventGoodsId() const { return eventGoodsId; }
    int Amount() const { return amount; }
    int LineCount() const { return lineCount; }

    bool EnableEvent() const;
    // The short texts of the event's first and last day, as the player's
    // event list shows them.
    std::string StartDateString() const;
    std::string EndDateString() const;

    // The running events, in table order.
    static std::vector<const EventDateOds*> GetEnableEvents();

    // Whether the row with that event id exists and its event is running; a
    // negative id is never an event.
    static bool IsEventEnabled(int eventId);

    template <class Self, class V>
    static void VisitColumns(Self& self, V& v) {
        v("id", self.id);
        v("start", self.start);
        v("end", self.end);
        v("messageHash", self.messageHash);
        v("eventGoodsId", self.eventGoodsId);
        v("amount", self.amount);
        v("lineCount", self.lineCount);
    }

private:
    int start = 0;
    int end = 0;
    LocalizationHash messageHash;
    int eventGoodsId = -1;
    int amount = -1;
    int lineCount = 0;
};

}  // namespace LocalApplication
