#pragma once

#include <filesystem>
#include <string>

namespace NUX::TARVIO {

// What the start-up asks of the data folder before anything plays, so that
// nobody plays a session that cannot be saved.
struct DataFolderVerdict {
    // Why the folder cannot keep the game's data ("" when it can). The
    // folder is made when missing and must take a file as large as the
    // current preferences file.
    std::string folderProblem;
    // Why the preferences file in it can never be written ("" when it can):
    // a folder in its place, or a link that leads round in a loop.
    std::string fileProblem;
    bool usable() const { return folderProblem.empty() && fileProblem.empty(); }
};
DataFolderVerdict CheckDataFolder(const std::filesystem::path& folder);

// Removes what writes killed part-way left in the data folder: the
// temporaries of every file the game keeps there (the preferences, the
// window, the device id, the reminders, the write check's own) whose writer
// is gone, and the unfinished downloads of the picture cache. Returns how
// many files went.
int RemoveStaleWrites(const std::filesystem::path& folder);

}  // namespace NUX::TARVIO
