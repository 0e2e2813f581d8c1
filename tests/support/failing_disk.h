#pragma once

namespace trig {

// Makes the next calls of this process that flush a file to the disk, or cut a file short, fail
// with an input/output error, as on a failing disk.
void FailNextFlushes(int count);
void FailNextTruncations(int count);

}  // namespace trig
