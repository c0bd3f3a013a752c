#pragma once
// One event window of the remote configuration: which event, its first and
// last day. A day is a full date yyyymmdd (a start above 10000) or a yearly
// mmdd; a yearly window whose end is before its start crosses New Year.
namespace LocalApplication {

struct EventData {
    int eventID = -1;
    int startTime = 0;
    int endTime = 0;

    static EventData Create(int eventID, int startTime, int endTime) { return EventData{eventID, startTime, endTime}; }
};

}  // namespace LocalApplication
