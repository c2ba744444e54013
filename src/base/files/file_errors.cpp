/*
 * Builds the sentence for a numeric file code. FileErrorText takes the sign off, then sorts the
 * number by range into system codes, device codes and drive codes, each with its own helper. The
 * helpers look the fault up by its position in a table of messages, and a position outside the
 * table falls back to a general message or to no text. Drive faults can arrive by two ranges, and
 * both end in DriveErrorText.
 */
#include "base/files/file_errors.h"

#include <fmt/format.h>

#include <array>
#include <cstdlib>
#include <span>

#include "base/files/messages.h"
#include "base/text/code_page.h"
#include "base/text/lines.h"
#include "base/text/messages.h"

namespace zk {
namespace {

constexpr int DeviceCodes = 2048;
constexpr int DriveCodes = 4096;
constexpr int InvalidDrive = 15;
constexpr int LowByte = 0xFF;

// Runs of consecutive device codes.
constexpr int FirstDriveFault = 19;
// The position in each of these tables is the code minus the first code of its run, so the order
// matters and an entry may not be left out. These 13 cover 19 to 31.
constexpr std::array DriveFaults{msg::DriveWriteProtected, msg::DriveUnknownUnit,  msg::DriveNotReady,
                                 msg::DriveUnknownCommand, msg::DriveBadData,      msg::DriveBadRequest,
                                 msg::DriveSeekFailed,     msg::DriveUnknownMedia, msg::DriveNoSector,
                                 msg::DriveOutOfPaper,     msg::DriveWriteFailed,  msg::DriveReadFailed,
                                 msg::DriveFailed};

// Covers 32 to 36.
constexpr int FirstSharingFault = 32;
constexpr std::array SharingFaults{msg::SharingInUse, msg::SharingLocked, msg::SharingWrongDisk,
                                   msg::SharingTooManyOpen, msg::SharingTooManyShared};

// Covers 50 to 72.
constexpr int FirstNetworkFault = 50;
constexpr std::array NetworkFaults{
    msg::NetworkUnsupported,   msg::NetworkNoAnswer,     msg::NetworkDuplicateName,   msg::NetworkNoPath,
    msg::NetworkBusy,          msg::NetworkDeviceGone,   msg::NetworkTooManyRequests, msg::NetworkAdapterFault,
    msg::NetworkBadAnswer,     msg::NetworkFailed,       msg::NetworkBadAdapter,      msg::NetworkQueueFull,
    msg::NetworkNoQueueRoom,   msg::NetworkPrintDeleted, msg::NetworkNameGone,        msg::NetworkRefused,
    msg::NetworkBadDevice,     msg::NetworkNoName,       msg::NetworkTooManyNames,    msg::NetworkTooManySessions,
    msg::NetworkSharingPaused, msg::NetworkNotAccepted,  msg::NetworkPaused};

// Covers 80 to 88.
constexpr int FirstOtherFault = 80;
constexpr std::array OtherFaults{msg::FileAlreadyThere, msg::FileUnusable,    msg::FileNotCreated,
                                 msg::FileDeviceFault,  msg::FileNoResources, msg::FileDeviceTaken,
                                 msg::FileBadPassword,  msg::FileBadRequest,  msg::FileNetworkWrite};

// A code below the run gives a negative position, which is refused here, so callers can subtract
// without checking first.
std::optional<Msg> FaultAt(std::span<const Msg> faults, int position) {
    return position >= 0 && position < std::ssize(faults) ? std::optional(faults[position]) : std::nullopt;
}

std::string DeviceErrorText(int code, const std::string& name) {
    // Codes 19 to 31 were already taken as drive faults by FileErrorText, so what ends here is
    // below 19 and has no text.
    if (code < FirstSharingFault) return {};
    if (const auto fault = FaultAt(SharingFaults, code - FirstSharingFault)) {
        return GetMsg(*fault) + GetMsg(msg::SharingFile) + name + GetMsg(msg::EndAfterName);
    }
    if (const auto fault = FaultAt(NetworkFaults, code - FirstNetworkFault)) return GetMsg(*fault);
    // Codes in the gaps between the runs, such as 40 or 75, and those above 88 all get the general
    // message.
    return GetMsg(FaultAt(OtherFaults, code - FirstOtherFault).value_or(msg::FileUnusable));
}

// Quotes, where wanted, are already part of `name`.
std::string SystemErrorText(int code, const std::string& name) {
    switch (code) {
    case static_cast<int>(FileCode::FileNotFound): return name + GetMsg(msg::FileWasNotFound);
    case static_cast<int>(FileCode::PathNotFound): return GetMsg(msg::FolderWasNotFound);
    case static_cast<int>(FileCode::TooManyOpenFiles): return GetMsg(msg::TooManyFilesOpen);
    case InvalidDrive: return GetMsg(msg::DriveWasNotFound);
    default: return fmt::format("{}{}{}{}.", GetMsg(msg::FileErrorNumber), code, GetMsg(msg::FileErrorWith), name);
    }
}

}  // namespace

std::string FileErrorText(FileCode code, const FilePath& name) {
    if (code == FileCode::Ok) return {};
    const bool negative = code < FileCode::Ok;
    // Widened to int before the sign is dropped, so that even -32768 has a positive counterpart.
    const int number = std::abs(static_cast<int>(code));
    const std::string shown = FromUtf8(name.string());
    const std::string tail = negative ? shown : "";

    if (number > DriveCodes) return DriveErrorText(number - DriveCodes) + tail;
    if (number <= DeviceCodes) return SystemErrorText(number, negative ? shown : '"' + shown + '"') + tail;
    const int device = number - DeviceCodes;
    // Only the low byte decides whether this is a drive fault, since the high byte may hold a
    // drive.
    if (!FaultAt(DriveFaults, (device & LowByte) - FirstDriveFault)) return DeviceErrorText(device, shown);
    // The low byte is at least 19 here, so the subtraction leaves the drive byte alone. For 2323
    // the device code is 275, or 256 + 19; taking off 19 leaves 256, which is drive B with fault
    // 0, write protected.
    return DriveErrorText(device - FirstDriveFault) + tail;
}

void WrtFileError(FileCode code, const FilePath& name) { wrterr(FileErrorText(code, name)); }

std::string DriveErrorText(int code) {
    // For 258, or 0x0102, the high byte 1 gives "B" and the low byte 2 the third message, drive
    // not ready.
    const char letter = static_cast<char>('A' + (code >> 8));
    return GetMsg(FaultAt(DriveFaults, code & LowByte).value_or(msg::DriveReadFailed)) + letter + GetMsg(msg::FullStop);
}

}  // namespace zk
