#pragma once
// How far a long tape job has come: `done` of `total` items. Called as the job's loop goes,
// so that the window running it can step its progress bar; an empty one is not called.
#include <cstddef>
#include <functional>

using JobProgress = std::function<void(size_t done, size_t total)>;
