/*
 * Wraps ICU time zones in shared, immutable objects and converts between DateTime ticks and ICU's
 * milliseconds since 1970. Find does the lookup that Utc and System go through, while the device
 * zone sits in one mutex-guarded pointer that Local fills on demand. Both offset queries return 0
 * if ICU reports an error.
 */
#include "engine/device/TimeZone.h"

#include <unicode/basictz.h>
#include <unicode/timezone.h>
#include <unicode/ucal.h>
#include <unicode/unistr.h>

#include <mutex>

#include "engine/device/DateTime.h"

namespace engine {

struct TimeZone::Impl {
    std::unique_ptr<icu::BasicTimeZone> zone;
};

namespace {

constexpr std::int64_t TicksPerIcuMillisecond = TimeSpan::TicksPerMillisecond;

// ICU counts milliseconds since 1970 in a double.
UDate ToIcuDate(std::int64_t ticks) {
    std::int64_t ms = (ticks - DateTime::UnixEpochTicks) / TicksPerIcuMillisecond;
    // Division truncates toward zero, so an instant before 1970 needs a step down to the floor: -1
    // tick becomes -1 ms, not 0.
    if ((ticks - DateTime::UnixEpochTicks) % TicksPerIcuMillisecond < 0) --ms;
    return static_cast<UDate>(ms);
}

std::string ToUtf8(const icu::UnicodeString& text) {
    std::string out;
    text.toUTF8String(out);
    return out;
}

std::mutex localMutex;
std::shared_ptr<const TimeZone> localZone;

}  // namespace

TimeZone::TimeZone(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {
    icu::UnicodeString id;
    impl_->zone->getID(id);
    id_ = ToUtf8(id);
}

TimeZone::~TimeZone() = default;

std::shared_ptr<const TimeZone> TimeZone::Find(std::string_view id) {
    std::unique_ptr<icu::TimeZone> zone(
        icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(icu::StringPiece(id.data(), id.size()))));
    icu::UnicodeString foundId;
    // ICU returns its unknown zone, not null, for an id it cannot resolve, so the id is compared
    // too.
    if (zone == nullptr || zone->getID(foundId) == icu::UnicodeString(UCAL_UNKNOWN_ZONE_ID)) return nullptr;
    // getOffsetFromLocal needs a BasicTimeZone; on a failed cast zone still owns the object and
    // frees it.
    auto* basic = dynamic_cast<icu::BasicTimeZone*>(zone.get());
    if (basic == nullptr) return nullptr;
    zone.release();
    auto impl = std::make_unique<Impl>();
    impl->zone.reset(basic);
    return std::shared_ptr<const TimeZone>(new TimeZone(std::move(impl)));
}

std::shared_ptr<const TimeZone> TimeZone::Utc() {
    static const std::shared_ptr<const TimeZone> utc = Find("Etc/UTC");
    return utc;
}

std::shared_ptr<const TimeZone> TimeZone::System() {
    std::unique_ptr<icu::TimeZone> host(icu::TimeZone::detectHostTimeZone());
    icu::UnicodeString id;
    if (host != nullptr) host->getID(id);
    auto found = host == nullptr ? nullptr : Find(ToUtf8(id));
    // A host zone that is undetected or that Find rejects falls back to UTC.
    return found != nullptr ? found : Utc();
}

std::shared_ptr<const TimeZone> TimeZone::Local() {
    std::lock_guard lock(localMutex);
    // Detection runs on first use and again after SetLocal(nullptr); a later change of the host's
    // zone is otherwise not seen.
    if (localZone == nullptr) localZone = System();
    return localZone;
}

void TimeZone::SetLocal(std::shared_ptr<const TimeZone> zone) {
    std::lock_guard lock(localMutex);
    localZone = std::move(zone);
}

std::int64_t TimeZone::OffsetFromUtc(std::int64_t utcTicks) const {
    int32_t raw = 0;
    int32_t dst = 0;
    UErrorCode status = U_ZERO_ERROR;
    impl_->zone->getOffset(ToIcuDate(utcTicks), false, raw, dst, status);
    if (U_FAILURE(status)) return 0;
    // raw is the standard offset and dst the daylight part, both in milliseconds: 3,600,000 +
    // 3,600,000 gives 72,000,000,000 ticks, two hours.
    return static_cast<std::int64_t>(raw + dst) * TicksPerIcuMillisecond;
}

std::int64_t TimeZone::OffsetFromLocal(std::int64_t localTicks, bool firstOccurrence) const {
    int32_t raw = 0;
    int32_t dst = 0;
    UErrorCode status = U_ZERO_ERROR;
    impl_->zone->getOffsetFromLocal(ToIcuDate(localTicks), UCAL_TZ_LOCAL_FORMER,
                                    firstOccurrence ? UCAL_TZ_LOCAL_FORMER : UCAL_TZ_LOCAL_LATTER, raw, dst,
                                    status);
    if (U_FAILURE(status)) return 0;
    return static_cast<std::int64_t>(raw + dst) * TicksPerIcuMillisecond;
}

}  // namespace engine
