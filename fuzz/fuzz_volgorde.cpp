// libFuzzer harness: an order file for kzo-tool results, decoded and entered.
#include <cstdio>
#include <cstdlib>

#include "controle.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string fout = kzo::fuzz::ControleerVolgorde({data, size});
  if (!fout.empty()) {
    std::fprintf(stderr, "order: %s\n", fout.c_str());
    std::abort();
  }
  return 0;
}
