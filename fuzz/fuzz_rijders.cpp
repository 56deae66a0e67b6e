// libFuzzer harness: a rider list read by "Rijders importeren" and kzo-tool riders.
#include <cstdio>
#include <cstdlib>

#include "controle.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string fout = kzo::fuzz::ControleerRijders({data, size});
  if (!fout.empty()) {
    std::fprintf(stderr, "rijders: %s\n", fout.c_str());
    std::abort();
  }
  return 0;
}
