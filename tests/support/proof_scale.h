// How hard the proofs under faults push: their quick form in every test run, their long form
// when KORVALEN_PROOF=long (scripts/prove-long.sh sets it).
#pragma once

#include <cstdlib>
#include <cstring>

namespace test_support {

inline bool long_proofs()
{
    const char* proof = std::getenv("KORVALEN_PROOF");
    return proof && std::strcmp(proof, "long") == 0;
}

inline int proof_size(int quick, int long_form) { return long_proofs() ? long_form : quick; }

} // namespace test_support
