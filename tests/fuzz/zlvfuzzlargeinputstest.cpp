// The large reproducers, made here rather than kept in the corpus folders.
#include "tests/fuzz/zlvfuzzlargeinputs.h"
#include "tests/fuzz/zlvfuzztarget.h"

#include <gtest/gtest.h>

TEST(FuzzLargeInputs, RunThroughTheirTargets) {
    for (const ZlvFuzzLargeInput &input : zlvFuzzLargeInputs()) {
        SCOPED_TRACE(std::string(input.target) + ": " + input.name);
        zlvfuzz::run(input.target, input.bytes);
    }
}
