// libFuzzer harness: a timing file read by kzo-tool results --from rmonitor and entered.
#include <cstdio>
#include <cstdlib>

#include "controle.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string fout = kzo::fuzz::ControleerImport("rmonitor", {data, size});
  if (!fout.empty()) {
    std::fprintf(stderr, "rmonitor: %s\n", fout.c_str());
    std::abort();
  }
  return 0;
}
