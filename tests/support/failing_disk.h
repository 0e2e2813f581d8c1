#pragma once

#include <functional>

namespace trig {

// Makes the next calls of this process that flush a file to the disk, or cut a file short, fail
// with an input/output error, as on a failing disk.
void FailNextFlushes(int count);
void FailNextTruncations(int count);

// Lets this process's writes to ordinary files put only so many more bytes on the disk: a write
// past them is cut short there, and one with no room left fails as on a full disk. The room has
// no end again when it is set below 0, as at the start.
void LeaveRoomOnDisk(long bytes);

// Makes this process's calls that take room on the disk ahead of a write refuse, as a file system
// without that call does, until it is set false again. While room is left, as above, those calls
// that need more than the room fail as on a full disk, and the room that the disk reports free is
// that room.
void RefuseReservations(bool refuse);

// Calls the look each time this process reads from a file at a place of its choosing, as the
// data files are read, until it is given an empty look.
void WhileReading(std::function<void()> look);

}  // namespace trig
