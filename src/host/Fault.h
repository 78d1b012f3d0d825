#pragma once

#include <stdexcept>
#include <string>

namespace host {

/// Thrown at the point of use when a script touches something that is not there: an empty
/// reference, a missing component, an array member beyond the end, an object that is gone.
/// Every entry point from the host into a script catches it and logs one line.
class Fault : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Thrown by the scene loader for a file it rejects; the message is `FILE: PATH: what is wrong`.
class LoadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace host
