#pragma once
// Where the transfer reads and writes. The private root is the data
// folder's "private" subfolder (the transfer state lives there, beside the
// save but apart from it); the default root, from which the body's files
// are read and to which they are restored, is the persistent data folder
// until SetDefaultRoot. Both follow the data folder when it changes, so
// neither is cached.
#include <string>
#include <string_view>

namespace LocalApplication::NCMBVK::DataTransfer {

class FilePathUtil {
public:
    static std::string GetPrivateRoot();
    static std::string GetDefaultRoot();
    // Empty goes back to the persistent data folder.
    static void SetDefaultRoot(std::string_view root);
    // dirPath + "/" + fileName, the default root for an empty dirPath.
    static std::string GetFilePath(std::string_view fileName, std::string_view dirPath);
    static std::string GetDefaultFilePath(std::string_view fileName);
    static std::string GetPrivateFilePath(std::string_view fileName);
};

}  // namespace LocalApplication::NCMBVK::DataTransfer
