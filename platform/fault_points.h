// Numbered points before every write that must survive a kill: each file replace and each
// settings or service store commit. A test run can kill the process on entering the N-th point
// (PETAL_KILL_AT=N), make every write fail from the N-th on as a full disk would
// (PETAL_FAIL_WRITES_FROM=N), and list the points it passed (PETAL_FAULT_LOG=FILE). Ordinary runs
// set none of these, and a point costs one counter increment.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace FaultPoints {
// Called on entering a durable write. Returns false when the write must fail; does not return
// when the process is to die here.
bool Reach(std::string_view what);
// The number of points passed so far in this process.
int64_t Count();
// In-process tests: the same controls as the environment (nullopt: off), counted from now.
void Configure(std::optional<int64_t> killAt, std::optional<int64_t> failFrom);
}  // namespace FaultPoints
