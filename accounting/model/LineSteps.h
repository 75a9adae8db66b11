#pragma once
// How a pass over the whole journal lets the job running it step its progress window: called
// with each line's index before the line is looked at. Empty: no job watches.
#include <cstdint>
#include <functional>

using LineSteps = std::function<void(int64_t line)>;
