#pragma once
// Facts about the installed app. The app names itself at start (before any
// device service is used); the engine only passes the names on: the window
// title, the data folder's name, the version shown to the player, the
// product name (the gallery album of its pictures) and the package id that
// identifies it to the platform.
#include <string>

namespace engine {

struct AppIdentity {
    std::string title = "app";
    std::string folderName = "app";  // under $XDG_DATA_HOME
    std::string version = "0.0.0";
    std::string productName = "app";
    std::string packageId = "app";
};

class AppInfo {
public:
    static void Set(AppIdentity identity);
    static const AppIdentity& Identity();
    static const std::string& Title() { return Identity().title; }
    static const std::string& FolderName() { return Identity().folderName; }
    // The version shown to the player ("1.0.0").
    static const std::string& Version() { return Identity().version; }
    // The name the platform shows for the app ("Pomelin").
    static const std::string& ProductName() { return Identity().productName; }
    // The reverse-domain id of the installed app ("org.example.app").
    static const std::string& PackageId() { return Identity().packageId; }
    // The package id can come from a settings file, which is read only once
    // the data folder is known, after Set.
    static void SetPackageId(std::string packageId);
};

}  // namespace engine
