#pragma once
// The app's folders. Every file the game writes lies in the persistent data
// folder; photos in its "photo" subfolder, gift pictures in "tmp".
#include <string>
#include <string_view>

namespace LocalApplication {

class AppPath {
public:
    static constexpr std::string_view SaveDataFileName = "savedata.dat";

    static std::string GetSaveDataFilePath(std::string_view path = SaveDataFileName);
    static std::string GetDataDirectory();
    static std::string GetCacheDirectory();
    // Created first when neither a file nor a folder of that name exists; the
    // path comes back either way.
    static std::string GetPhotoDirectory();
    static std::string GetTmpDirectory();

private:
    static std::string GetDataSubdirectory(std::string_view name);
};

}  // namespace LocalApplication
