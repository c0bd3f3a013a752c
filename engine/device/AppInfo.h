#pragma once
// Facts about the installed app. The app names itself at start (before any
// device service is used); the engine only passes the names on: the window
// title, the data folder's name and the version shown to the player.
#include <string>

namespace engine {

struct AppIdentity {
    std::string title = "app";
    std::string folderName = "app";  // under $XDG_DATA_HOME
    std::string version = "0.0.0";
};

class AppInfo {
public:
    static void Set(AppIdentity identity);
    static const AppIdentity& Identity();
    static const std::string& Title() { return Identity().title; }
    static const std::string& FolderName() { return Identity().folderName; }
    // The version shown to the player ("1.0.0").
    static const std::string& Version() { return Identity().version; }
};

}  // namespace engine
