#pragma once
// An event: its own window and the message and welcome gift of its start.
// Whether it is running comes from the remote configuration's windows
// (MasterEnvironment::eventDataList): start-up connects
// MasterEnvironment::enableEvent to the window rule here. Event windows count
// calendar days from midnight, not the 05:00 game days.
#include <optional>
#include <string>
#include <vector>

#include "engine/device/DateTime.h"
#include "game/core/LocalizationHash.h"
#include "game/data/master/EventData.h"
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

    // The event is running (asks MasterEnvironment::enableEvent).
    bool EnableEvent() const;
    // The window rule: the clock holds the server time and today's midnight
    // date lies in the window, both ends included.
    static bool EnableEvent(const EventData& data);
    // What start-up connects to MasterEnvironment::enableEvent: the row's
    // first remote window exists and is open.
    static bool IsRemoteWindowOpen(const EventDateOds& row);
    // Connects MasterEnvironment::enableEvent to IsRemoteWindowOpen and
    // eventDateString to GetDateString (start-up does, once).
    static void ConnectEnvironment();
    // The first remote window of that event id.
    static std::optional<EventData> GetEventData(int id);

    // The running events in the remote list's order (an id listed twice with
    // both windows open comes twice); rows switched on by the enableEvent hook
    // alone follow in table order.
    static std::vector<const EventDateOds*> GetEnableEvents();
    // -1 followed by the ids of GetEnableEvents().
    static std::vector<int> GetEnableEventID();
    static bool ContainsEnableEvent();
    // The open remote window with the latest start (the earlier on a tie), as
    // its row; null when none is open.
    static const EventDateOds* GetEnableEvent();

    // Whether the row with that event id exists and its event is running; a
    // negative id is never an event.
    static bool IsEventEnabled(int eventId);

    // 00:00 of a day value: a full date, or a yearly mmdd placed in the year
    // the row's own window runs in around today. The minimum date-time for a
    // value that names no calendar day.
    engine::DateTime GetDate(int date, bool isEndDate) const;
    // The row's own first and last day, computed once per run.
    engine::DateTime StartDate() const;
    engine::DateTime EndDate() const;
    // The short date text (current culture) of the remote window's first or
    // last day, or of the row's own when the remote list lacks the event.
    std::string GetDateString(bool isEndDate) const;
    // As the event dialogs and shop cells show them (asks
    // MasterEnvironment::eventDateString).
    std::string StartDateString() const;
    std::string EndDateString() const;
    // Forgets every row's computed dates (tests move the clock between runs).
    static void ResetDates();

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
    mutable std::optional<engine::DateTime> startDate;
    mutable std::optional<engine::DateTime> endDate;
};

}  // namespace LocalApplication
