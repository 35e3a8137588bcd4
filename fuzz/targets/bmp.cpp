// The decoder that turns BMP bytes into a picture of the host.
#include <cstdlib>

#include "fuzz/support/target.h"
#include "host/host.h"
#include "plotwerk/plugin.h"
#include "plugins/chart/frame/bmp_decoder.h"
#include "runtime/picture/pictures.h"

namespace plotwerk {

void PluginEntry() { CheckApplication(); }

void fuzz::run(std::string_view input) {
    static const host::Host kHost(REALPluginMain);
    Locked<REALpictureStruct>(plugin::BMPDatatoPicture(input.data(), static_cast<int>(input.size()))).reset();
    if (kHost.liveCount() != 0) std::abort();
}

}  // namespace plotwerk
