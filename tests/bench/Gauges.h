#pragma once

/// What the system says about this process. Times are in milliseconds, memory in MiB.
namespace Gauges {

double WallTime();
double ThreadTime();
double ProcessTime();
/// Since the process was made, which is only known to 10 ms: the answer errs on the long side.
double Age();

double ResidentMemory();
double PeakMemory();

}  // namespace Gauges
