#pragma once
// Lets pending window messages run, as long jobs do at each progress step.
namespace PendingEvents {
void Process();
}
