#pragma once

#include <string>
#include <vector>

namespace engine {

// Starts `program` with `arguments` by fork/exec, never through a shell, and
// returns without waiting: a double fork leaves no child to reap, and a
// close-on-exec pipe tells whether the exec itself worked. A program name
// without '/' is looked up on $PATH. False (with a message on standard
// error) when it could not be started.
bool StartDetached(const std::string& program, const std::vector<std::string>& arguments);

}  // namespace engine
