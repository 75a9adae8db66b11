#pragma once
// A failure of file, printer or conversion work, carrying the run-time error number that
// the programs test and show (6 overflow, 7 out of memory, 13 type mismatch, 52 bad file
// number, 53 file not found, 55 file already open, 56 drive failed, 61 disk full,
// 68 device unavailable, 70 permission denied, 71 disk not ready, 75 path/file access
// error, 76 path not found, 380 invalid property value).
#include <QString>
#include <stdexcept>

namespace RuntimeErrorNumber {
inline constexpr int Overflow = 6;
inline constexpr int OutOfMemory = 7;
inline constexpr int TypeMismatch = 13;
inline constexpr int BadFileNameOrNumber = 52;
inline constexpr int FileNotFound = 53;
inline constexpr int FileAlreadyOpen = 55;
inline constexpr int DriveFailed = 56;
inline constexpr int DiskFull = 61;
inline constexpr int BadRecordLength = 59;
inline constexpr int InputPastEnd = 62;
inline constexpr int BadFileName = 64;  // a name the file system cannot hold: too long
inline constexpr int DeviceUnavailable = 68;
inline constexpr int PermissionDenied = 70;
inline constexpr int DiskNotReady = 71;
inline constexpr int PathFileAccess = 75;
inline constexpr int PathNotFound = 76;
inline constexpr int InvalidPropertyValue = 380;
}  // namespace RuntimeErrorNumber

class RuntimeError : public std::runtime_error {
public:
    explicit RuntimeError(int number, const QString& detail = {})
        : std::runtime_error(detail.toStdString()), number_(number), detail_(detail) {}
    int Number() const noexcept { return number_; }
    const QString& Detail() const noexcept { return detail_; }

private:
    int number_;
    QString detail_;
};
