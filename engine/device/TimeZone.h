#pragma once
// A time zone with its full history of UTC offsets (ICU's zone data). The
// device's zone is TimeZone::Local(); tests and the clock set it.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class TimeZone {
public:
    ~TimeZone();
    TimeZone(const TimeZone&) = delete;
    TimeZone& operator=(const TimeZone&) = delete;

    // An IANA zone id ("Europe/Berlin"); null when the id is unknown.
    static std::shared_ptr<const TimeZone> Find(std::string_view id);
    static std::shared_ptr<const TimeZone> Utc();
    // The zone of the host system (TZ or /etc/localtime).
    static std::shared_ptr<const TimeZone> System();

    // The device zone: the host's zone until SetLocal is called.
    static std::shared_ptr<const TimeZone> Local();
    // Null restores the host's zone.
    static void SetLocal(std::shared_ptr<const TimeZone> zone);

    const std::string& Id() const { return id_; }

    // UTC offset, in ticks, in force at the UTC instant utcTicks.
    std::int64_t OffsetFromUtc(std::int64_t utcTicks) const;
    // UTC offset, in ticks, of the wall-clock time localTicks. A time skipped
    // by a transition takes the offset before it; a repeated time takes the
    // offset after it unless firstOccurrence asks for the one before.
    std::int64_t OffsetFromLocal(std::int64_t localTicks, bool firstOccurrence = false) const;

private:
    struct Impl;
    explicit TimeZone(std::unique_ptr<Impl> impl);

    std::unique_ptr<Impl> impl_;
    std::string id_;
};

}  // namespace engine
