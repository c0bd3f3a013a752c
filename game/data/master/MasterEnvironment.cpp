/*
 * Holds the hooks through which the tables ask the running game about time, progress, events,
 * language and sprites. Reset gives each hook a neutral answer, and it runs once during static
 * initialization, so the game replaces hooks afterwards. Calling Reset again discards those
 * replacements.
 */
#include "game/data/master/MasterEnvironment.h"

#include <chrono>
#include <ctime>

namespace LocalApplication {
namespace {

int DefaultUtcDateInteger() {
    const auto days = std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now());
    const std::chrono::year_month_day date{days};
    // The fifth of March adds 3 * 100 + 5 = 305 to the year times 10000, so comparing two such
    // integers compares the dates.
    return static_cast<int>(date.year()) * 10000 + static_cast<int>(static_cast<unsigned>(date.month())) * 100 +
           static_cast<int>(static_cast<unsigned>(date.day()));
}

Season DefaultRealSeason() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // The season follows the device's local time, unlike the UTC date above.
    localtime_r(&now, &local);
    // tm_mon counts from 0.
    const int month = local.tm_mon + 1;
    if (month >= 3 && month <= 5) return Season(1);
    if (month >= 6 && month <= 8) return Season(2);
    if (month >= 9 && month <= 11) return Season(3);
    // Months 12, 1 and 2 are left, the season that spans the turn of the year.
    return Season(4);
}

}  // namespace

// The hooks must stay above defaultsSet: variables in one source file are initialized in order,
// and its Reset call assigns to them.
std::function<int()> MasterEnvironment::utcDateInteger;
std::function<Season()> MasterEnvironment::realSeason;
std::function<std::optional<FlowerColor>(int)> MasterEnvironment::selectColor;
std::function<bool(int)> MasterEnvironment::isProgressFlag;
std::function<bool(int)> MasterEnvironment::isHaveItem;
std::function<std::vector<EventData>()> MasterEnvironment::eventDataList;
std::function<bool(const EventDateOds&)> MasterEnvironment::enableEvent;
std::function<std::string(const EventDateOds&, bool)> MasterEnvironment::eventDateString;
std::function<bool()> MasterEnvironment::isJapanese;
std::function<bool(std::string_view, std::string_view)> MasterEnvironment::hasSprite;
std::function<int()> MasterEnvironment::mixPattern;

// Fills every hook, since callers such as HelpOds::GetHelpSprite invoke them without testing for
// an empty function.
void MasterEnvironment::Reset() {
    utcDateInteger = DefaultUtcDateInteger;
    realSeason = DefaultRealSeason;
    selectColor = [](int) { return std::optional<FlowerColor>(); };
    isProgressFlag = [](int) { return false; };
    isHaveItem = [](int) { return false; };
    eventDataList = [] { return std::vector<EventData>(); };
    enableEvent = [](const EventDateOds&) { return false; };
    eventDateString = [](const EventDateOds&, bool) { return std::string(); };
    isJapanese = [] { return true; };
    // With this default no help picture is found, whatever its numbers.
    hasSprite = [](std::string_view, std::string_view) { return false; };
    mixPattern = [] { return -1; };
}

namespace {
// The hooks hold their defaults before any table is touched.
const bool defaultsSet = (MasterEnvironment::Reset(), true);
}  // namespace

}  // namespace LocalApplication
