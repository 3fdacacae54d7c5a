#pragma once
// An output file that appears under its name only when complete: everything is written to a
// temporary file in the same folder, which is synced and renamed over the name at the end. An
// interrupted run (an error, SIGINT, SIGTERM) removes the temporary file and leaves whatever was
// under the name before.
#include <string>
#include <string_view>

namespace batch {

class OutputFile {
  public:
    // Throws std::runtime_error with a one-line Japanese message when the folder cannot take it.
    explicit OutputFile(std::string path);
    ~OutputFile(); // removes the temporary file unless committed
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    void write(std::string_view bytes);
    // Syncs the temporary file and renames it to the path.
    void commit();
    const std::string& temporaryPath() const { return temporary_; }

  private:
    [[noreturn]] void fail(const char* what) const;

    std::string path_;
    std::string temporary_;
    int descriptor_ = -1;
    bool committed_ = false;
};

// Makes SIGINT and SIGTERM remove the temporary file of the open OutputFile before the program
// ends as the signal would end it.
void removeTemporaryFileOnSignals();

} // namespace batch
