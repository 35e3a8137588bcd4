// What a picture costs a host program.
#include "host_picture.h"

#include "workloads.h"

namespace plotwerk::bench {
namespace {

void hostPicture(benchmark::State& state) {
    host::Host host(PLOTWERK_LIBRARY);
    const Data data = positiveValues(36);
    for (auto _ : state) {
        if (barPicture(host, 800, 600, data.y).isNil()) return state.SkipWithError("no picture");
    }
}
BENCHMARK(hostPicture)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace plotwerk::bench
