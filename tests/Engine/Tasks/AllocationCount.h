#pragma once

namespace TaskTesting {

// Allocations made so far by this test program (its operator new counts them).
long Allocations();

} // namespace TaskTesting
