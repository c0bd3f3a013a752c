/*
 * Converts the two advert allowances of the daily record between memory and file. Writing hands
 * the current class straight to its format, while reading passes the stored record through
 * ConvertAllowance. The MessagePack and JSON forms share that step, and so does
 * DailyData2::Convert.
 */
#include "game/data/save/DailyDataCore.h"

#include "game/data/save/SaveFormats.h"

namespace LocalApplication::Save {

namespace {

using Stored = std::shared_ptr<IAdRemainingData>;

}  // namespace

std::shared_ptr<AdRemainingData> DailyDataCore::ConvertAllowance(const Stored& stored, engine::TimeSpan interval) {
    auto allowance = VersionCheck::CheckDataVersion<AdRemainingData>(stored);
    if (!allowance) throw engine::CodecError("advert allowance of the daily record is missing");
    // Set on every read, so a changed GameConst interval applies to existing saves as soon as they
    // load.
    allowance->intervalTime = interval;
    return allowance;
}

template <engine::TimeSpan (*Interval)()>
void DailyDataCore::AllowanceFormat<Interval>::Write(engine::MsgPackWriter& w,
                                                     const std::shared_ptr<AdRemainingData>& value) {
    Format<std::shared_ptr<AdRemainingData>>::Write(w, value);
}

template <engine::TimeSpan (*Interval)()>
void DailyDataCore::AllowanceFormat<Interval>::Read(engine::MsgPackReader& r,
                                                    std::shared_ptr<AdRemainingData>& value) {
    // Read under the interface type, so that ConvertAllowance receives the record in its stored
    // layout.
    Stored stored;
    Format<Stored>::Read(r, stored);
    value = ConvertAllowance(stored, Interval());
}

template <engine::TimeSpan (*Interval)()>
Json DailyDataCore::AllowanceFormat<Interval>::ToJson(const std::shared_ptr<AdRemainingData>& value) {
    return Format<std::shared_ptr<AdRemainingData>>::ToJson(value);
}

template <engine::TimeSpan (*Interval)()>
void DailyDataCore::AllowanceFormat<Interval>::FromJson(const Json& j, std::shared_ptr<AdRemainingData>& value) {
    Stored stored;
    Format<Stored>::FromJson(j, stored);
    value = ConvertAllowance(stored, Interval());
}

// The template bodies are in this source file, so each interval named in VisitMembers needs an
// instantiation here; without it the program fails to link.
template struct DailyDataCore::AllowanceFormat<&GameConst::AdTicketIntervalTime>;
template struct DailyDataCore::AllowanceFormat<&GameConst::InterstitialIntervalTime>;

}  // namespace LocalApplication::Save
