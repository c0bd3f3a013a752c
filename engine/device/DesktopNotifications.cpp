/*
 * Holds the pending notifications in memory and mirrors them to one JSON file. The constructor
 * loads that file, and Schedule, CancelAll and ShowDue rewrite it whole through Save. ShowDue
 * takes the due entries out of the list, saves, and only then hands each one to the presenter. A
 * file that cannot be read or parsed is moved aside; while that move fails, unmovedReason_ keeps
 * Save from writing over it, so changes live in memory only.
 */
#include "engine/device/DesktopNotifications.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/device/AtomicFile.h"
#include "engine/device/DamagedFile.h"
#include "engine/device/FileContents.h"
#include "engine/device/Log.h"
#include "engine/device/StorageAlerts.h"

// POSIX leaves this declaration to the program; posix_spawnp needs it to give the child our
// environment.
extern char** environ;

namespace engine {
namespace {

using nlohmann::json;

json ToJson(const LocalNotification& n) {
    json row = {{"channel", n.channel},     {"title", n.title},         {"text", n.text},
                {"smallIcon", n.smallIcon}, {"largeIcon", n.largeIcon}, {"fireTicks", n.fireTime.Ticks()}};
    // The key is left out when there is no colour, and FromJson reads its absence back as none.
    if (n.color) row["color"] = {n.color->r, n.color->g, n.color->b, n.color->a};
    return row;
}

// Missing or mistyped texts become empty strings, but a row without a usable fireTicks is refused,
// since it could never be placed in time.
std::optional<LocalNotification> FromJson(const json& row) {
    if (!row.is_object()) return std::nullopt;
    auto text = [&](const char* key) {
        const auto it = row.find(key);
        return it != row.end() && it->is_string() ? it->get<std::string>() : std::string();
    };
    const auto ticks = row.find("fireTicks");
    if (ticks == row.end() || !ticks->is_number_integer()) return std::nullopt;
    const auto value = ticks->get<std::int64_t>();
    // Checked before the DateTime is built, so a row outside DateTime's range is dropped.
    if (value < 0 || value > DateTime::MaxValue().Ticks()) return std::nullopt;
    LocalNotification n{text("channel"), text("title"), text("text"), text("smallIcon"), text("largeIcon"),
                        std::nullopt, DateTime(value, DateTimeKind::Utc)};
    const auto color = row.find("color");
    // A colour that is not an array of four is ignored and the row kept; four parts with a bad
    // one, such as 256 or -1, drop the whole row.
    if (color != row.end() && color->is_array() && color->size() == 4) {
        std::uint8_t c[4];
        for (int i = 0; i < 4; ++i) {
            const auto& part = (*color)[static_cast<std::size_t>(i)];
            if (!part.is_number_unsigned() || part.get<unsigned>() > 255) return std::nullopt;
            c[i] = static_cast<std::uint8_t>(part.get<unsigned>());
        }
        n.color = Color32(c[0], c[1], c[2], c[3]);
    }
    return n;
}

bool OnPath(const char* program) {
    const char* path = std::getenv("PATH");
    if (path == nullptr) return false;
    std::stringstream folders(path);
    std::string folder;
    while (std::getline(folders, folder, ':')) {
        // An empty PATH entry traditionally means the current folder; it is skipped here.
        if (!folder.empty() && ::access((std::filesystem::path(folder) / program).c_str(), X_OK) == 0) return true;
    }
    return false;
}

}  // namespace

DesktopNotifications::DesktopNotifications(std::filesystem::path scheduleFile) : file_(std::move(scheduleFile)) {
    Load();
}

void DesktopNotifications::Load() {
    pending_.clear();
    const auto contents = FileContents::Load(file_, MaxFileBytes);
    if (contents.IsAbsent()) return;
    if (!contents.IsRead()) {
        SetAside("cannot be read (" + contents.Reason() + ")");
        return;
    }
    // With exceptions off, broken text parses to a discarded value, which is no array, so it takes
    // the same way as valid JSON of the wrong shape.
    const auto rows = json::parse(contents.bytes.begin(), contents.bytes.end(), nullptr, /*allow_exceptions=*/false);
    if (!rows.is_array()) {
        SetAside("is damaged");
        return;
    }
    // A row of another shape is dropped on its own; the rest still comes due.
    for (const auto& row : rows) {
        if (auto n = FromJson(row)) pending_.push_back(std::move(*n));
    }
}

void DesktopNotifications::SetAside(const std::string& reason) {
    // The reason is stored without its prefix because Save passes it back here, where the prefix
    // is added again.
    unmovedReason_ = DamagedFile::MoveAside(file_, "(notification schedule) " + reason) ? std::string() : reason;
}

void DesktopNotifications::Save() {
    // Without a path the schedule is kept in memory only.
    if (file_.empty()) return;
    // Nothing replaces a schedule that had to be kept but would not move.
    if (!unmovedReason_.empty()) {
        // Each save tries the move again; once it succeeds the reason is cleared and the write
        // below goes ahead.
        SetAside(unmovedReason_);
        if (!unmovedReason_.empty()) return;
    }
    json rows = json::array();
    for (const auto& n : pending_) rows.push_back(ToJson(n));
    std::error_code error;
    // The error is not looked at here: if the folder is still missing, the write fails and its
    // error is the one reported.
    std::filesystem::create_directories(file_.parent_path(), error);
    // The replace handler turns invalid UTF-8 in a text into U+FFFD; the default handler would
    // throw.
    error = AtomicFile::Write(file_, rows.dump(-1, ' ', false, json::error_handler_t::replace), FileAccess::Private);
    if (error) {
        StorageAlerts::Raise(StorageAlert::WriteFailed, "cannot write the notification schedule " + file_.string() +
                                                            " (" + error.message() + "); the old file stands");
    }
}

void DesktopNotifications::Schedule(LocalNotification notification) {
    pending_.push_back(std::move(notification));
    Save();
}

void DesktopNotifications::CancelAll() {
    std::error_code error;
    // An empty list can still have a file behind it, for instance one whose rows were all dropped
    // on loading, and that file is then rewritten as an empty array.
    if (pending_.empty() && !std::filesystem::exists(file_, error)) return;
    pending_.clear();
    Save();
}

int DesktopNotifications::ShowDue(const DateTime& utcNow) {
    std::vector<LocalNotification> due;
    std::erase_if(pending_, [&](LocalNotification& n) {
        // A fire time equal to utcNow counts as due.
        if (n.fireTime > utcNow) return false;
        due.push_back(std::move(n));
        return true;
    });
    if (due.empty()) return 0;
    // Saved before showing, so a crash or a throwing presenter cannot bring the same notifications
    // back at the next start. The presenter may also call Schedule, as pending_ is no longer being
    // walked.
    Save();
    for (const auto& n : due) (presenter_ ? presenter_ : Presenter(ShowOnDesktop))(n);
    return static_cast<int>(due.size());
}

void DesktopNotifications::SetPresenter(Presenter presenter) { presenter_ = std::move(presenter); }

void DesktopNotifications::ShowOnDesktop(const LocalNotification& n) {
    Log::Info("notification [", n.channel, "] ", n.title, ": ", n.text);
    if (!OnPath("notify-send")) return;
    // Arguments go straight to the program (no shell), so texts cannot
    // change what runs.
    std::vector<std::string> args = {"notify-send", "--app-name=Pomelin"};
    if (!n.largeIcon.empty()) args.push_back("--icon=" + n.largeIcon);
    // Ends the options, so a title such as "-5 lives" is taken as text.
    args.push_back("--");
    args.push_back(n.title);
    args.push_back(n.text);
    std::vector<char*> argv;
    // The pointers lead into the strings of args, which must not change or grow until the spawn is
    // done.
    for (auto& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, "notify-send", nullptr, nullptr, argv.data(), environ) == 0) {
        // Waiting reaps the child, which would otherwise stay a zombie; the caller is blocked
        // until notify-send ends.
        int status = 0;
        ::waitpid(pid, &status, 0);
    }
}

}  // namespace engine
