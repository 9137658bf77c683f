#pragma once

#include <string>

// The records of a log read and analysed for the United States, without the output file: by the
// run's two workers, by one worker reading the whole data, and by the design before the workers
// (a reading thread that hands the records over, in batches, to the analysis on the caller's
// thread). Each returns how many records the log held.
long long ReadByTwoWorkers(const std::string& log);
long long ReadByOneWorker(const std::string& log);
long long ReadThroughThePipe(const std::string& log);
