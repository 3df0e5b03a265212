// Checked text files of 8-bit text. Reading takes lines ending in CR LF or LF
// and keeps only as many bytes of a line as the caller asks for, so a huge
// line costs no memory; a line past the end of the file reads as empty.
// Writing replaces the whole file atomically, each line ending in CR LF.
#pragma once

#include <chrono>
#include <cstddef>
#include <string>
#include <vector>

namespace rt {

class TextReader {
public:
    // Opens the file for reading; raises FileError when it cannot.
    explicit TextReader(const std::string& path);
    ~TextReader();
    TextReader(const TextReader&) = delete;
    TextReader& operator=(const TextReader&) = delete;

    // The next line without its line end, at most `keep` bytes of it; the
    // rest of the line is skipped. Past the end of the file: empty.
    std::string readLine(std::size_t keep = kDefaultKeep);
    bool atEnd() const { return eof_; }
    void close();

    static constexpr std::size_t kDefaultKeep = 4096;

private:
    // Refills the buffer; false at the end of the file.
    bool fill();

    int fd_ = -1;
    bool eof_ = false;
    // Read in blocks and searched for line ends, so that skipping the rest of
    // a huge line costs little time and no memory.
    std::vector<char> buffer_;
    std::size_t pos_ = 0;
    std::size_t end_ = 0;
};

// Replaces the file with `lines`, each followed by CR LF. The new content is
// written beside the old file and renamed over it, so a failed or interrupted
// write leaves the previous file whole. Raises FileError on failure.
void writeTextFile(const std::string& path, const std::vector<std::string>& lines);

// A save killed between writing its new content and renaming it leaves that
// content behind in a hidden file beside the target. Removes such files in
// `folder` last changed at least `minimumAge` ago - a younger one may belong
// to a save still under way in another process. Failures are ignored: a
// leftover costs a few bytes and nothing else. Returns how many were removed.
int removeStaleSaveFiles(const std::string& folder, std::chrono::seconds minimumAge);

// The first `count` lines of a file (missing lines empty), each cut to `keep`.
std::vector<std::string> readTextLines(const std::string& path, std::size_t count,
                                       std::size_t keep = TextReader::kDefaultKeep);

// Existence tests follow symbolic links. fileExists is false for folders.
bool fileExists(const std::string& path);
bool directoryExists(const std::string& path);
// Creates one folder level; raises FileError when it cannot.
void createDir(const std::string& path);
// Removes a file; false when it could not.
bool deleteFile(const std::string& path);

} // namespace rt
