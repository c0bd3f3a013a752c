/*
 * Works out which events are running and turns their day numbers into dates. The remote list is
 * fetched anew for each query; OpenWindows keeps the entries that pass the window rule and name a
 * row, and the list queries build on it. Checks on a single row go through the enableEvent hook
 * instead, so until ConnectEnvironment or other code sets the hooks they report closed and the
 * date strings come out empty. Each row caches its own start and end dates until ResetDates.
 */
#include "game/data/master/EventDateOds.h"

#include <algorithm>

#include "engine/device/CultureInfo.h"
#include "game/core/DateDataUtil.h"
#include "game/core/TimeUtil.h"
#include "game/data/master/MasterEnvironment.h"

namespace LocalApplication {

namespace {

// A start above this is a full yyyymmdd date; up to it, a yearly mmdd.
constexpr int fullDateFloor = 10000;

std::vector<EventData> RemoteList() {
    return MasterEnvironment::eventDataList ? MasterEnvironment::eventDataList() : std::vector<EventData>();
}

// The open remote windows that name a row, in the list's order.
std::vector<std::pair<EventData, const EventDateOds*>> OpenWindows() {
    std::vector<std::pair<EventData, const EventDateOds*>> open;
    for (const EventData& data : RemoteList()) {
        if (!EventDateOds::EnableEvent(data)) continue;
        if (const EventDateOds* row = EventDateOds::GetData(data.eventID)) open.emplace_back(data, row);
    }
    return open;
}

}  // namespace

bool EventDateOds::EnableEvent() const {
    return MasterEnvironment::enableEvent ? MasterEnvironment::enableEvent(*this) : false;
}

bool EventDateOds::EnableEvent(const EventData& data) {
    // Until the clock holds the server time, every remote window counts as closed.
    if (!TimeUtil::IsServerTime()) return false;
    const int today = TimeUtil::GetDateInteger(true);
    if (data.startTime > fullDateFloor) return data.startTime <= today && today <= data.endTime;
    const int md = today % 10000;
    // A window across New Year is open on either side of it, hence the or: with 1220 to 105, day
    // 1231 passes the first test and 103 the second, while 601 fails both.
    if (data.endTime < data.startTime) return md >= data.startTime || md <= data.endTime;
    return data.startTime <= md && md <= data.endTime;
}

bool EventDateOds::IsRemoteWindowOpen(const EventDateOds& row) {
    const auto data = GetEventData(row.Id());
    return data.has_value() && EnableEvent(*data);
}

void EventDateOds::ConnectEnvironment() {
    MasterEnvironment::enableEvent = IsRemoteWindowOpen;
    // GetDateString must not call StartDateString or EndDateString: they come back to it through
    // this hook and would recurse without end.
    MasterEnvironment::eventDateString = [](const EventDateOds& row, bool isEnd) { return row.GetDateString(isEnd); };
}

std::optional<EventData> EventDateOds::GetEventData(int id) {
    for (const EventData& data : RemoteList()) {
        if (data.eventID == id) return data;
    }
    return std::nullopt;
}

std::vector<const EventDateOds*> EventDateOds::GetEnableEvents() {
    std::vector<const EventDateOds*> rows;
    for (const auto& [data, row] : OpenWindows()) rows.push_back(row);
    for (const EventDateOds& row : Table()) {
        // Compares row addresses, so a row already added from an open window is not repeated here;
        // the hook is asked only about the remaining rows.
        if (std::find(rows.begin(), rows.end(), &row) == rows.end() && row.EnableEvent()) rows.push_back(&row);
    }
    return rows;
}

std::vector<int> EventDateOds::GetEnableEventID() {
    // The leading -1 keeps the list from ever being empty, so use ContainsEnableEvent to ask
    // whether something is running.
    std::vector<int> ids{-1};
    for (const EventDateOds* row : GetEnableEvents()) ids.push_back(row->Id());
    return ids;
}

bool EventDateOds::ContainsEnableEvent() { return !GetEnableEvents().empty(); }

const EventDateOds* EventDateOds::GetEnableEvent() {
    const EventDateOds* latest = nullptr;
    int latestStart = 0;
    for (const auto& [data, row] : OpenWindows()) {
        // The null test accepts the first open window whatever its start; after that the strict
        // comparison keeps the earlier entry on a tie.
        if (latest == nullptr || data.startTime > latestStart) {
            latest = row;
            latestStart = data.startTime;
        }
    }
    return latest;
}

bool EventDateOds::IsEventEnabled(int eventId) {
    if (eventId < 0) return false;
    const auto* row = GetData(eventId);
    return row != nullptr && row->EnableEvent();
}

engine::DateTime EventDateOds::GetDate(int date, bool isEndDate) const {
    int year = 0;
    if (date >= fullDateFloor) {
        year = date / 10000;
    } else {
        const engine::DateTime now = TimeUtil::GetCurrentTime(true);
        year = now.Year();
        // Example with a row running 1220 to 105: on 1225 the end moves to next year and the start
        // stays in this one; on 103 the start moves to last year and the end stays.
        if (end < start) {
            // Today's side of New Year decides which year the window's ends
            // fall in.
            const int md = now.Month() * 100 + now.Day();
            if (isEndDate && md > end) ++year;
            if (!isEndDate && md < end) --year;
        }
    }
    int month = (date / 100) % 100;
    int day = date % 100;
    DateDataUtil::CheckLeapDay(year, month, day, isEndDate);
    // Month 13 stands for January of the following year; it has to be rolled over before
    // TryCreate, which accepts months 1 to 12 only.
    if (month == 13) {
        ++year;
        month = 1;
    }
    const auto result = engine::DateTime::TryCreate(year, month, day);
    return result.value_or(engine::DateTime::MinValue());
}

engine::DateTime EventDateOds::StartDate() const {
    // The year is fixed at the first call, so a later change of the clock has no effect until
    // ResetDates.
    if (!startDate) startDate = GetDate(start, false);
    return *startDate;
}

engine::DateTime EventDateOds::EndDate() const {
    if (!endDate) endDate = GetDate(end, true);
    return *endDate;
}

std::string EventDateOds::GetDateString(bool isEndDate) const {
    const auto data = GetEventData(id);
    engine::DateTime date;
    if (data) {
        // Remote days are converted on each call and bypass the row's cached dates, so a changed
        // remote list shows at once.
        date = GetDate(isEndDate ? data->endTime : data->startTime, isEndDate);
    } else {
        date = isEndDate ? EndDate() : StartDate();
    }
    return engine::CultureInfo::CurrentCulture().FormatShortDate(date);
}

std::string EventDateOds::StartDateString() const {
    return MasterEnvironment::eventDateString ? MasterEnvironment::eventDateString(*this, false) : std::string();
}

std::string EventDateOds::EndDateString() const {
    return MasterEnvironment::eventDateString ? MasterEnvironment::eventDateString(*this, true) : std::string();
}

void EventDateOds::ResetDates() {
    for (const EventDateOds& row : Table()) {
        // Works on const rows because the two cached dates are mutable.
        row.startDate.reset();
        row.endDate.reset();
    }
}

}  // namespace LocalApplication
