// What is said when a file or a drive fails.
#pragma once

#include "base/message.h"

namespace zk::msg {

// The space in front parts it from the name: "PLAN.DWG was not found. "
inline constexpr Msg FileWasNotFound{119, " was not found. "};                // behind the file's name
inline constexpr Msg FolderWasNotFound{1628, "That folder was not found. "};  // the space is for what the caller adds
// The space is for what the caller adds.
inline constexpr Msg TooManyFilesOpen{1526, "Too many files are open. Close a drawing and try again. "};
// A whole sentence that takes no drive letter, unlike the Drive messages at the end.
inline constexpr Msg DriveWasNotFound{380, "That drive was not found. "};  // the space is for what the caller adds

// Before the error's number, and between that and the file's name.
inline constexpr Msg FileErrorNumber{121, "The system reports fault "};
// With the number 5 and the name PLAN.DWG, the parts join as "The system reports fault 5 with the
// file PLAN.DWG", so the spaces at both ends are needed.
inline constexpr Msg FileErrorWith{122, " with the file "};

// Each is followed by SharingFile and the file's name.
inline constexpr Msg SharingInUse{1702, "Another program is using the file"};
// Joined, this reads "Another program has locked part of the file: PLAN.DWG". The text has neither
// a full stop nor a space at its end, because SharingFile brings the colon and the space.
inline constexpr Msg SharingLocked{1703, "Another program has locked part of the file"};
// What follows the colon is the file's name here too, not the drive's letter.
inline constexpr Msg SharingWrongDisk{1704, "The wrong disk is in the drive"};
// Unlike TooManyFilesOpen, this is no full sentence and gives no advice, as the file's name still
// has to follow.
inline constexpr Msg SharingTooManyOpen{1705, "No more files can be opened"};
inline constexpr Msg SharingTooManyShared{1706, "Too many files are being shared"};
inline constexpr Msg SharingFile{1701, ": "};

// From here to NetworkPaused the messages are whole sentences with their full stop and no space
// after it, so text added behind one must bring its own space. Their numbers run from 1707 to 1729
// without a gap.
inline constexpr Msg NetworkUnsupported{1707, "The network does not support that request."};
inline constexpr Msg NetworkNoAnswer{1708, "The other computer does not answer."};
inline constexpr Msg NetworkDuplicateName{1709, "That name is already in use on the network."};
inline constexpr Msg NetworkNoPath{1710, "The network path was not found."};
inline constexpr Msg NetworkBusy{1711, "The network is busy."};
inline constexpr Msg NetworkDeviceGone{1712, "The network device no longer exists."};
inline constexpr Msg NetworkTooManyRequests{1713, "The network has too many requests waiting."};
inline constexpr Msg NetworkAdapterFault{1714, "The network adapter has a fault."};
inline constexpr Msg NetworkBadAnswer{1715, "The network gave a wrong answer."};
inline constexpr Msg NetworkFailed{1716, "The network failed unexpectedly."};
inline constexpr Msg NetworkBadAdapter{1717, "The other computer's adapter is not compatible."};
// The queue itself is full; NetworkNoQueueRoom speaks of the room for the print file.
inline constexpr Msg NetworkQueueFull{1718, "The print queue is full."};
inline constexpr Msg NetworkNoQueueRoom{1719, "There is no room to queue the print file."};
inline constexpr Msg NetworkPrintDeleted{1720, "The print file was deleted."};
// For a name that has ceased to exist, where NetworkNoName is for one that was not found.
inline constexpr Msg NetworkNameGone{1721, "The network name no longer exists."};
// Access was refused; NetworkNotAccepted is about the request, and NetworkUnsupported about a kind
// of request that the network does not support.
inline constexpr Msg NetworkRefused{1722, "The network refused access."};
inline constexpr Msg NetworkBadDevice{1723, "The network device is of the wrong type."};
inline constexpr Msg NetworkNoName{1724, "The network name was not found."};
inline constexpr Msg NetworkTooManyNames{1725, "The network has too many names."};
inline constexpr Msg NetworkTooManySessions{1726, "The network has too many sessions."};
inline constexpr Msg NetworkSharingPaused{1727, "Sharing is paused on the other computer."};
inline constexpr Msg NetworkNotAccepted{1728, "The network did not accept the request."};
// Covers printing as well as disks, while NetworkSharingPaused speaks only of sharing on the other
// computer.
inline constexpr Msg NetworkPaused{1729, "Printing or disk sharing is paused."};

// The messages from here to FileNetworkWrite are whole sentences too, and have no place for a
// file's name.
inline constexpr Msg FileAlreadyThere{1730, "The file already exists."};
inline constexpr Msg FileUnusable{1731, "The file could not be used."};
inline constexpr Msg FileNotCreated{1732, "The folder or file could not be created."};
// Names no drive; DriveFailed is the message that ends in a letter.
inline constexpr Msg FileDeviceFault{1733, "The device reported a fault."};
inline constexpr Msg FileNoResources{1734, "The system has no room for the request."};
// About a device name, where NetworkDuplicateName is about a name on the network.
inline constexpr Msg FileDeviceTaken{1735, "That device name is already in use."};
inline constexpr Msg FileBadPassword{1736, "The network password is wrong."};
inline constexpr Msg FileBadRequest{1737, "The request was not valid."};
inline constexpr Msg FileNetworkWrite{1738, "Writing to the network failed."};

// Each is followed by the drive's letter.
inline constexpr Msg DriveWriteProtected{1759, "The disk is write-protected: drive "};
// The space at the end lets the letter follow directly: with C, "The unit is unknown: drive C".
// The same holds for each message down to DriveFailed.
inline constexpr Msg DriveUnknownUnit{1760, "The unit is unknown: drive "};
inline constexpr Msg DriveNotReady{1761, "The drive is not ready: drive "};
inline constexpr Msg DriveUnknownCommand{1762, "The command is unknown: drive "};
inline constexpr Msg DriveBadData{1763, "The data is damaged: drive "};
// Only for a wrong length; FileBadRequest is the general message, without a drive.
inline constexpr Msg DriveBadRequest{1764, "The request has the wrong length: drive "};
inline constexpr Msg DriveSeekFailed{1765, "The position cannot be found: drive "};
inline constexpr Msg DriveUnknownMedia{1766, "The kind of disk is unknown: drive "};
inline constexpr Msg DriveNoSector{1767, "The sector cannot be found: drive "};
// Speaks of a printer, but ends in "drive " like its neighbours, so it needs the letter as well.
inline constexpr Msg DriveOutOfPaper{1768, "The printer is out of paper: drive "};
inline constexpr Msg DriveWriteFailed{1769, "Writing failed: drive "};
inline constexpr Msg DriveReadFailed{1770, "Reading failed: drive "};
inline constexpr Msg DriveFailed{1771, "The device failed: drive "};

}  // namespace zk::msg
